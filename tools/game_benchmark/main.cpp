#include "Runs.h"
#include "game/utils/Encoder.h"
#include "platform/core/Handle.h"
#include "platform/display/PackedPicture.h"
#include "support/server/TestServer.h"
#include "support/server/WebProbe.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace hd {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

constexpr int STARTS = 7;
constexpr int TAPS = 3;
constexpr int RANKED_PLAYERS = 100'000;
constexpr int SIGN_UP_CLIENTS = 16;
/// Runs of the castle packed and plain, in turn. One run's frames may be a tenth slower or faster than the next one's
/// on the same machine, so the row takes the median of this many pairs.
constexpr int CASTLE_PAIRS = 5;
/// The pictures that fill the castle's screen, which were kept as plain pixels before they were packed in blocks.
constexpr std::array CASTLE_ATLASES{"castleAtlas", "back_clouds_1Atlas", "back_clouds_2Atlas", "front_cloudsAtlas"};

/// Reads the figures that a program prints, as lines of "name value".
Figures figuresOf(const std::string& command, std::string_view run) {
    const Handle<std::FILE, pclose> output(popen(command.c_str(), "r"));
    Figures figures;
    std::array<char, 100> line{};
    while (output && std::fgets(line.data(), line.size(), output.get())) {
        std::string name;
        double value = 0;
        if (std::istringstream(line.data()) >> name >> value)
            figures[name] = value;
    }
    if (!figures.contains("peak"))
        throw std::runtime_error(fmt::format("The run \"{}\" has failed.", run));
    return figures;
}

std::filesystem::path beside(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

/// Has this program make the run in a new process, and reads its figures.
Figures measure(std::string_view run, const std::filesystem::path& data) {
    setenv("BENCHMARK_PROGRAM", beside("game_benchmark").c_str(), 1);
    setenv("BENCHMARK_DATA", data.c_str(), 1);
    return figuresOf(fmt::format(R"(exec "$BENCHMARK_PROGRAM" {} {} "$BENCHMARK_DATA")", run,
                                 SteadyClock::now().time_since_epoch().count()),
                     run);
}

/// The floor: a program of SDL's alone that opens a window of the game's size with the game's renderer, and shows
/// cleared frames; or, with `picture`, also draws one picture on them.
Figures measurePlainWindow(Size window, bool picture = false) {
    setenv("BENCHMARK_PROGRAM", beside("plain_window").c_str(), 1);
    return figuresOf(fmt::format(R"(exec "$BENCHMARK_PROGRAM" {}x{} {}{})", window.width, window.height,
                                 SteadyClock::now().time_since_epoch().count(), picture ? " picture" : ""),
                     "plain window");
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The baked content in `folder`, as links, but with the castle's atlases of the 2048 set in plain pixels: the castle
/// as it was before it was packed, drawn from the pixels that the blocks give.
std::filesystem::path plainCastleContent(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path baked = HAUNTDASH_BAKED_DIR;
    const fs::path pictures = fs::path("images") / "content" / "2048";
    const auto isCastleAtlas = [](const fs::path& file) {
        return std::ranges::count(CASTLE_ATLASES, file.stem().string()) > 0;
    };
    fs::remove_all(folder);
    // Each folder on the way to the pictures is made, and all else in it linked.
    fs::path along;
    for (auto step = pictures.begin();; ++step) {
        fs::create_directories(folder / along);
        const bool last = step == pictures.end();
        for (const fs::directory_entry& entry : fs::directory_iterator(baked / along)) {
            const fs::path name = entry.path().filename();
            if ((!last && name == *step) || (last && isCastleAtlas(name)))
                continue;
            fs::create_symlink(entry.path(), folder / along / name);
        }
        if (last)
            break;
        along /= *step;
    }
    for (const char* atlas : CASTLE_ATLASES) {
        const PackedPicture packed = PackedPicture::read(baked / pictures / (std::string(atlas) + ".ktx"));
        const std::string file = PackedPicture::plain(packed.unpack(), packed.width(), packed.height()).file();
        std::ofstream(folder / pictures / (std::string(atlas) + ".ktx"), std::ios::binary) << file;
    }
    return folder;
}

/// Starts of the game and of a plain window in turn, so that a change of the machine's load falls on both.
struct Starts {
    double ratio = 0; ///< the median of each start over the plain window's just before it
    double game = 0;  ///< in milliseconds, the median
    double plain = 0;
    double plainPeak = 0; ///< in millions of bytes
};

Starts measureStarts(const std::filesystem::path& data) {
    std::vector<double> ratios, games, plains, peaks;
    for (int start = 0; start < STARTS; ++start) {
        const Figures plain = measurePlainWindow(SCREEN);
        const Figures game = measure("start", data);
        ratios.push_back(game.at("start") / plain.at("start"));
        games.push_back(game.at("start"));
        plains.push_back(plain.at("start"));
        peaks.push_back(plain.at("peak"));
    }
    return {median(ratios), median(games), median(plains), median(peaks)};
}

void fillRatingBoard(const TestServer& server) {
    std::vector<std::jthread> clients;
    for (int client = 0; client < SIGN_UP_CLIENTS; ++client) {
        clients.emplace_back([&server, client] {
            WebProbe web(server);
            SignUpDesk desk(server, client);
            for (int number = client; number < RANKED_PLAYERS; number += SIGN_UP_CLIENTS) {
                const Identity player = desk.signUp(fmt::format("Player{}", number));
                web.call(
                    "saveUserScore",
                    Value::map(
                        {{"board", "Hauntdash"}, {"userName", Encoder::encode(player.name)}, {"value", number % 2000}}),
                    player);
            }
        });
    }
}

bool missed = false;

void row(std::string_view what, double value, std::string_view unit, double limit) {
    const bool met = value <= limit;
    missed = missed || !met;
    fmt::print("{:<80}{:>8.2f} {:<7} limit {:<6} {}\n", what, value, unit, limit, met ? "ok" : "MISSED");
    std::fflush(stdout);
}

void measureRanking(const TestServer& server, const std::filesystem::path& data) {
    fillRatingBoard(server);
    for (const auto& [name, value] : server.settings())
        setenv(name.c_str(), value.c_str(), 1);
    const Figures ranking = measure("ranking", data);
    row(fmt::format("The longest frame in opening a ranking of {} rows", ranking.at("ranking.rows")),
        ranking.at("ranking.frame"), "ms", 50);
}

void measureChat(const std::filesystem::path& data) {
    const Figures chat = measure("chat", data);
    // 130 lines of 495 characters, which take several lines each.
    row("The game's own work, 99th percentile: a long chat", chat.at("chat.frame"), "ms", 1);
    row("The game's own work in a line joining a long chat", chat.at("chat.line"), "ms", 2);
}

/// The worst of a few runs, each a start of its own.
void measureTapsOnTheDoor(const std::filesystem::path& data) {
    Figures worst;
    for (int run = 0; run < TAPS; ++run) {
        for (auto [name, value] : measure("tap", data)) {
            // A sound never heard is the worst.
            if (name.ends_with(".sound") && value < 0)
                value = std::numeric_limits<double>::infinity();
            worst[name] = std::max(worst[name], value);
        }
    }
    // The game's own work is given beside each, as most of a whole frame is drawing.
    row(fmt::format("A tap on the door as soon as it is live at start (own work {:.1f} ms)",
                    worst.at("tap.start.work")),
        worst.at("tap.start.frame"), "ms", 16.7);
    row(fmt::format("A tap on the door at once after the cover lifts, way back (own work {:.1f} ms)",
                    worst.at("tap.back.work")),
        worst.at("tap.back.frame"), "ms", 16.7);
    row("Frames after the tap's before the door's sound is heard, at worst",
        std::max(worst.at("tap.start.sound"), worst.at("tap.back.sound")), "frames", 0);
}

void measureStart(const std::filesystem::path& data) {
    const Starts starts = measureStarts(data);
    fmt::print("A plain window of SDL's alone, {}x{} with OpenGL: first frame after {:.0f} ms, {:.0f} MB at most\n",
               SCREEN.width, SCREEN.height, starts.plain, starts.plainPeak);
    row(fmt::format("Start to the cover lifting ({:.0f} ms), over the plain window's", starts.game), starts.ratio,
        "times", 2.5);
    measureTapsOnTheDoor(data);
}

/// What the driver takes as soon as anything is drawn, which the plain window never does: a share of each peak above it
/// that no game can avoid.
void tellDrawingAtAll(Size window, double plainPeak) {
    const double drawn = measurePlainWindow(window, true).at("peak") - plainPeak;
    fmt::print("  of which the plain window takes {:.1f} MB more at {}x{} once it draws one picture\n", drawn,
               window.width, window.height);
}

/// The castle's whole frame in runs of its own, packed and plain in turn, each pair beginning with the other one, so
/// that a change of load falls on both alike. The processor's time in a frame, on all threads, is given beside it: a
/// busy machine moves it less.
void measureCastleFrame(const std::filesystem::path& data) {
    const std::filesystem::path plain = plainCastleContent(data.parent_path() / "plain-castle");
    std::vector<double> ratios, processorRatios, packedFrames, plainFrames;
    for (int pair = 0; pair < CASTLE_PAIRS; ++pair) {
        Figures packed, unpacked;
        for (const bool isPacked : {pair % 2 == 0, pair % 2 != 0}) {
            if (isPacked)
                unsetenv("BENCHMARK_CONTENT");
            else
                setenv("BENCHMARK_CONTENT", plain.c_str(), 1);
            (isPacked ? packed : unpacked) = measure("castle", data);
        }
        unsetenv("BENCHMARK_CONTENT");
        ratios.push_back(packed.at("castle.frame") / unpacked.at("castle.frame"));
        processorRatios.push_back(packed.at("castle.processor") / unpacked.at("castle.processor"));
        packedFrames.push_back(packed.at("castle.frame"));
        plainFrames.push_back(unpacked.at("castle.frame"));
    }
    row(fmt::format(
            "The castle's whole frame packed over plain, 99th percentile ({:.1f} and {:.1f} ms; processor {:.2f})",
            median(packedFrames), median(plainFrames), median(processorRatios)),
        median(ratios), "times", 1.1);
}

// Each peak against a plain window of its own size, measured just before it.
void measureScenes(const std::filesystem::path& data) {
    const double plainPeak = measurePlainWindow(SCREEN).at("peak");
    const Figures scenes = measure("scenes", data);
    for (const std::string scene : {"castle", "table", "menu"}) {
        row("The game's own work, 99th percentile: " + scene, scenes.at(scene + ".work"), "ms", 1);
        row("A whole frame, 99th percentile: " + scene, scenes.at(scene + ".frame"), "ms", 16.7);
    }
    row("The longest frame on the way back to the castle, 2048 set", scenes.at("back.frame"), "ms", 16.7);
    row("Touch to the figure leaving its place", scenes.at("touch.frames"), "frames", 1);
    row("Minimised", scenes.at("minimised.percent"), "% core", 1);
    row("Peak memory above a plain window, 2048 set, 1280x800", scenes.at("peak") - plainPeak, "MB", 45);
    tellDrawingAtAll(SCREEN, plainPeak);

    const double smallPlainPeak = measurePlainWindow(SMALL_SCREEN).at("peak");
    const Figures small = measure("small", data);
    row("The longest frame on the way back to the castle, 1024 set", small.at("back.frame"), "ms", 16.7);
    row("Peak memory above a plain window, 1024 set, 1024x640", small.at("peak") - smallPlainPeak, "MB", 35);
    tellDrawingAtAll(SMALL_SCREEN, smallPlainPeak);

    const Figures ending = measure("ending", data.parent_path() / "long-standing");
    row("The game's own work in the frame that stores a game's end, 20000 grabs kept", ending.at("end.work"), "ms", 8);
    row("The longest frame in which a game's end is stored, 20000 grabs kept", ending.at("end.frame"), "ms", 16.7);
}

void measureGames(const std::filesystem::path& data) {
    row("Draw calls on the table of six, at most", measure("calls", data).at("table.calls"), "calls", 24);
    const Figures games = measure("games", data);
    row("Growth from the 10th game to the 100th", games.at("games.100") - games.at("games.10"), "MB", 2);
}

/// The machine's load average over the last minute: the figures are fair only beside it.
void tellLoad(std::string_view when) {
    std::array<double, 1> load{};
    if (getloadavg(load.data(), 1) == 1)
        fmt::print("Load average {}: {:.1f}\n", when, load[0]);
}

/// The rows of one part, or of all.
void measureRows(std::string_view part) {
    tellLoad("at the start");
    const TestServer server({.chat = false});
    const std::filesystem::path data = server.folder() / "game";
    const bool all = part.empty();
    if (all || part == "start")
        measureStart(data);
    if (all || part == "scenes")
        measureScenes(data);
    if (all || part == "castle")
        measureCastleFrame(data);
    if (all || part == "games")
        measureGames(data);
    if (all || part == "chat")
        measureChat(data);
    if (all || part == "ranking")
        measureRanking(server, data);
    tellLoad("at the end");
}

} // namespace

} // namespace hd

int main(int argc, char** argv) {
    try {
        constexpr std::array PARTS{"start", "scenes", "castle", "games", "chat", "ranking"};
        if (argc == 4)
            hd::makeRun(argv[1], hd::SteadyClock::time_point(hd::SteadyClock::duration(std::stoll(argv[2]))), argv[3]);
        else if (argc == 2 && std::ranges::count(PARTS, std::string_view(argv[1])) > 0)
            hd::measureRows(argv[1]);
        else if (argc == 1)
            hd::measureRows({});
        else
            throw std::invalid_argument(fmt::format("Measures all, or one of: {}.", fmt::join(PARTS, ", ")));
        // A limit missed fails the run, as a benchmark in a pipeline would need.
        return hd::missed ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
