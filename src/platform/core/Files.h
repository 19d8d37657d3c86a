#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hd {

/// All the bytes of a file, or nothing when it cannot be read. It blocks, and may be called on any thread.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

} // namespace hd
