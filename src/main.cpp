/*
 * Turns the command line into RuntimeOptions, adds the folders, pictures and device facts, and
 * runs the game until the runtime returns. A failure on the way travels as an exception to main(),
 * which prints it and answers with a failing exit code.
 */
#include "BuildDefaults.h"
#include "Hauntdash.h"
#include "platform/core/Codecs.h"
#include "platform/runtime/Runtime.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace {

using namespace hd;
namespace fs = std::filesystem;

constexpr int SMALLEST_WINDOW = 200;
constexpr int LARGEST_WINDOW = 8192;

Size parseWindowSize(const std::string& text) {
    // split() gives at least one piece, so front() and back() exist even for an empty text. A side
    // that is no number becomes 0 and fails the lower limit, while 1280x800x600 fails by its count
    // of three.
    const auto sides = split(text, 'x');
    const int width = parseInt(sides.front()).value_or(0);
    const int height = parseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < SMALLEST_WINDOW || std::max(width, height) > LARGEST_WINDOW)
        throw CLI::ValidationError("--window", "give a size such as 1280x800");
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// Beside the program in a build folder, or where it was installed.
fs::path contentDirectory() {
    // This link leads to the running program, so the search does not depend on the working
    // directory.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& candidate : {folder / "content", folder / "../content", folder / "../share/hauntdash"})
        if (fs::exists(candidate / "strings"))
            return fs::canonical(candidate);
    throw std::runtime_error("The game's pictures and sounds are not beside it. Start it with ./play, or install it.");
}

fs::path dataDirectory() {
    // A relative XDG_DATA_HOME is passed over, as the profiles would then move with the working
    // directory; HOME decides instead.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "hauntdash";
    if (const char* home = std::getenv("HOME"))
        return fs::path(home) / ".local/share/hauntdash";
    throw std::runtime_error("There is nowhere to keep the profiles: set HOME or XDG_DATA_HOME.");
}

void play(RuntimeOptions options) {
    options.title = "Hauntdash";
    options.contentDirectory = contentDirectory();
    options.dataDirectory = dataDirectory();
    options.icon = Hauntdash::icon(options.contentDirectory);
    options.splash = Hauntdash::splash(options.contentDirectory);
    options.device = DeviceFacts::detect();

    Runtime device(std::move(options));
    // Made after the runtime and therefore destroyed before it, so the runtime is still there
    // while the game is taken down.
    const Hauntdash game(BuildSettings::fromEnvironment());
    device.run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        RuntimeOptions options;
        CLI::App command("Hauntdash: be the first to grab the right figure.", "hauntdash");
        command.set_version_flag("--version", fmt::format("Hauntdash {}", VERSION));
        command
            .add_option_function<std::string>(
                "--window", [&](const std::string& size) { options.windowSize = parseWindowSize(size); },
                "Play in a window of this size instead of on the whole screen")
            ->type_name("WxH");
        command.add_option("arguments", options.arguments, "Launch arguments, each of the form name=value&name=value");
        try {
            command.parse(argc, argv);
        } catch (const CLI::Success& answered) {
            // CLI11 throws Success for --help and --version, and exit() prints the answer. A wrong
            // argument is another exception and goes on to the outer handler.
            return command.exit(answered);
        }
        play(std::move(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hauntdash: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
