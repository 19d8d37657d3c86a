#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hd::server {

/// Holds an open file, pipe or socket, and closes it at the end.
class Descriptor {
public:
    /// Takes the result of a system call, and throws when that reports a failure to do `what`.
    Descriptor(int number, const std::string& what);
    Descriptor(Descriptor&& other) noexcept : number_(other.release()) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();

    int get() const { return number_; }
    int release() { return std::exchange(number_, -1); }
    /// Writes all of the bytes, or reports false.
    bool write(std::string_view bytes) const;

private:
    int number_;
};

std::optional<std::string> readFile(const std::filesystem::path& path);

enum class Durability { Flushed, Cached };

/// Replaces the file in one step, so that a reader never sees half of it. Only its owner may read it.
void writeFile(const std::filesystem::path& path, std::string_view content, Durability durability);

} // namespace hd::server
