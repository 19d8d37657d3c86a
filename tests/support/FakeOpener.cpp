/*
 * Puts a shell script named xdg-open into a folder of its own and that folder at the front of
 * PATH, until the destructor restores PATH and deletes the folder.
 */
#include "support/FakeOpener.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace hd {

namespace fs = std::filesystem;

// The process id and the object's address keep tests that run side by side out of each other's
// folders.
FakeOpener::FakeOpener(int exitStatus, double seconds)
    : folder_(fs::temp_directory_path() /
              fmt::format("opener-{}-{}", getpid(), reinterpret_cast<std::uintptr_t>(this))),
      path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    fs::create_directories(folder_);
    const fs::path script = folder_ / "xdg-open";
    std::ofstream(script) << fmt::format("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\n"
                                         "sleep {}\nexit {}\n",
                                         seconds, exitStatus);
    // The temporary stream above is already closed, so the script is complete before it can be
    // run.
    fs::permissions(script, fs::perms::owner_all);
    setenv("PATH", (folder_.string() + ":" + path_).c_str(), 1);
}

FakeOpener::~FakeOpener() {
    setenv("PATH", path_.c_str(), 1);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

} // namespace hd
