#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace hd {

/// Makes one of the measurements, each of which needs a process of its own, and prints its figures as lines of
/// "name value". The runs are "blank", "start", "scenes", "small", "calls", "games", "ranking" and "chat".
void makeRun(std::string_view run, std::chrono::steady_clock::time_point processStart,
             const std::filesystem::path& dataDirectory);

} // namespace hd
