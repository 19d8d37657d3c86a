/*
 * Does the baker's work on files: whole reads and writes, sorted listings, and two types whose
 * destructors give back a lock or a folder. Failures are thrown as exceptions, except when locking
 * is unsupported or a scratch folder cannot be removed.
 */
#include "baker/Files.h"

#include "baker/Handles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace hd::baker {

std::string readFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    // Fails if the file has become shorter since its size was taken; an empty file gives an empty
    // string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    GlibError error;
    if (!g_file_set_contents(path.c_str(), bytes.data(), std::ssize(bytes), error.out()))
        error.raise();
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    // Directories are iterated in no fixed order, so sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

// Each object opens the file anew, so flock() also separates threads of one process; taking the
// same path twice in one thread would wait forever. O_CLOEXEC keeps a spawned program from
// inheriting the descriptor and prolonging the lock.
FileLock::FileLock(const fs::path& path) : descriptor_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    // On a file system without locks the worst outcome is that some work is done twice.
    flock(descriptor_, LOCK_EX);
}

FileLock::~FileLock() {
    close(descriptor_);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "hauntdash-XXXXXX";
    // Replaces the X's in the string itself, which therefore holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace hd::baker
