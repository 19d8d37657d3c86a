#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hd::baker {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);

/// Replaces the file in one step, so that a reader never sees half of it. Makes its folder if need be.
void writeFile(const fs::path& path, std::string_view bytes);

/// The files of a folder that have the extension, in name order; none when the folder is missing.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension);

/// Holds a lock that every thread and process naming the same file respects.
class FileLock {
public:
    explicit FileLock(const fs::path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int descriptor_;
};

/// A fresh folder that is removed again with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace hd::baker
