/*
 * Runs a series of random visits from the command line, one seed after another, and sums up how
 * they went. A visit that throws is counted and reported, and the next one still runs. The exit
 * status tells a calling script whether any visit failed.
 */
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

int main(int argc, char** argv) {
    std::uint64_t firstSeed = 1;
    std::uint64_t visits = 1;
    int minutes = 10;
    bool verbose = false;
    CLI::App command("Plays Hauntdash at random on the virtual clock. Each visit has its own seed and device.");
    command.add_option("--seed", firstSeed, "The seed of the first visit");
    command.add_option("--visits", visits, "How many visits");
    command.add_option("--minutes", minutes, "The game time of each");
    command.add_flag("--verbose", verbose, "Tell every move, and save a screenshot of a failure");
    CLI11_PARSE(command, argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0); // so that a crash leaves its seed behind

    hd::Seconds played{};
    int failures = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + visits; ++seed) {
        // Printed before the visit starts and in the form of the options, so the line can be used
        // to repeat it.
        fmt::print("--seed {} --minutes {}\n", seed, minutes);
        // Built outside the try block, so that the device is still there for a screenshot when
        // play throws.
        hd::Monkey monkey(seed, verbose);
        try {
            played += monkey.play(std::chrono::minutes(minutes));
        } catch (const std::exception& error) {
            ++failures;
            fmt::print("Seed {} failed: {}\n", seed, error.what());
            if (verbose)
                monkey.saveScreenshot("monkey");
        }
    }
    // A failed visit adds nothing to the time, because its exception skips the addition.
    fmt::print("{:.1f} hours of game time were played; {} visits failed.\n", played / std::chrono::hours(1), failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
