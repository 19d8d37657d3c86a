/*
 * Bakes the content folder given first into the folder given second, and prints a line only when
 * files have changed. Failures go to the error stream with exit code 1, a wrong number of
 * arguments with 2.
 */
#include "baker/Baker.h"

#include <fmt/format.h>
#include <glib.h>

#include <chrono>

int main(int argc, char** argv) {
    using namespace hd::baker;
    if (argc != 3) {
        fmt::print(stderr, "usage: {} CONTENT_FOLDER BAKED_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path content = argv[1];
    const fs::path baked = argv[2];
    try {
        // The steady clock is not moved by changes of the system time, which would spoil the
        // measured span.
        const auto started = std::chrono::steady_clock::now();
        // The user's cache serves every checkout; without it, each build keeps its own.
        const Cache cache({fs::path(g_get_user_cache_dir()) / "hauntdash" / "baker", baked / ".cache"});
        if (const int changes = Baker(content, baked, cache).run(); changes > 0) {
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
            fmt::print("Baked the content: {} files changed in {:.1f} s\n", changes, taken.count());
        }
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The content cannot be baked.\n{}\n", failure.what());
        return 1;
    }
}
