/*
 * Command-line tool that saves a PNG of each chosen exhibit and checks its layout on the way.
 * Faults go to stderr under the exhibit's name and do not stop the run, but they turn the exit
 * status into a failure. The picture folder is printed to stdout at the end. The checks follow
 * show within the same turn, because they examine the exhibit shown last.
 */
#include "gallery/Gallery.h"
#include "game/ui/Locales.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace hd;

int main(int argc, char** argv) {
    std::string locale{DEFAULT_LOCALE};
    std::pair<int, int> size{1280, 720};
    std::filesystem::path folder = "gallery";
    std::vector<std::string> only;

    std::vector<std::string> locales;
    for (const Locale& known : LOCALES)
        locales.emplace_back(known.locale);

    CLI::App app{"Saves a picture of every screen and popup of Hauntdash."};
    app.add_option("--locale", locale, "The language")->check(CLI::IsMember(locales))->capture_default_str();
    // The text 720x1280 is split at the x, and both numbers must lie within 200 and 8192.
    app.add_option("--size", size, "The screen, as WIDTHxHEIGHT")->delimiter('x')->check(CLI::Range(200, 8192));
    app.add_option("--into", folder, "Where the pictures go, in a folder for the language and size");
    app.add_option("names", only, "Only the pictures whose names begin so");
    // Returns from main on bad arguments and after printing the help, so no folder is created in
    // those cases.
    CLI11_PARSE(app, argc, argv);

    // For example, gallery/de_DE-1280x720, so runs in other languages or sizes do not overwrite
    // each other.
    folder /= fmt::format("{}-{}x{}", locale, size.first, size.second);
    std::filesystem::create_directories(folder);
    Gallery gallery(locale, {static_cast<double>(size.first), static_cast<double>(size.second)});
    bool faultless = true;
    for (const Exhibit& exhibit : exhibits()) {
        // With no names given everything is taken; otherwise one matching beginning is enough.
        if (!only.empty() &&
            std::ranges::none_of(only, [&](const auto& name) { return exhibit.name.starts_with(name); }))
            continue;
        const Bitmap screen = gallery.show(exhibit).screenshot();
        screen.savePng(folder / fmt::format("{}.png", exhibit.name));
        std::vector<std::string> faults = gallery.misplacedTexts();
        std::ranges::move(gallery.garbledTexts(screen), std::back_inserter(faults));
        std::ranges::move(gallery.textsSeenThrough(), std::back_inserter(faults));
        std::ranges::move(gallery.misplacedScrollBars(), std::back_inserter(faults));
        std::ranges::move(gallery.controlsLitThroughHoles(), std::back_inserter(faults));
        std::ranges::move(gallery.loneWords(), std::back_inserter(faults));
        for (const std::string& fault : faults) {
            fmt::print(stderr, "{}: {}\n", exhibit.name, fault);
            faultless = false;
        }
    }
    fmt::print("{}\n", folder.string());
    return faultless ? EXIT_SUCCESS : EXIT_FAILURE;
}
