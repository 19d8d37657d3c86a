#include "Runs.h"
#include "game/utils/Encoder.h"
#include "platform/core/Handle.h"
#include "support/server/TestServer.h"
#include "support/server/WebProbe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

namespace hd {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

constexpr int STARTS = 7;
constexpr int RANKED_PLAYERS = 100'000;
constexpr int SIGN_UP_CLIENTS = 16;

/// Has this program make the run in a new process, and reads its figures.
Figures measure(std::string_view run, const std::filesystem::path& data) {
    setenv("BENCHMARK_PROGRAM", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    setenv("BENCHMARK_DATA", data.c_str(), 1);
    const std::string command = fmt::format(R"(exec "$BENCHMARK_PROGRAM" {} {} "$BENCHMARK_DATA")", run,
                                            SteadyClock::now().time_since_epoch().count());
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

Figures medianStart(std::string_view run, const std::filesystem::path& data) {
    std::vector<Figures> starts(STARTS);
    std::ranges::generate(starts, [&] { return measure(run, data); });
    std::ranges::sort(starts, {}, [](const Figures& figures) { return figures.at("start"); });
    return starts[STARTS / 2];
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

void row(std::string_view what, double value, std::string_view unit, double limit) {
    fmt::print("{:<56}{:>8.2f} {:<7} limit {:<6} {}\n", what, value, unit, limit, value <= limit ? "ok" : "MISSED");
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

void measureAll() {
    const TestServer server({.chat = false});
    const std::filesystem::path data = server.folder() / "game";

    const Figures blank = medianStart("blank", data);
    const Figures start = medianStart("start", data);
    fmt::print("A blank window: first frame after {:.0f} ms, {:.0f} MB\n", blank.at("start"), blank.at("peak"));
    row(fmt::format("Start to the cover lifting ({:.0f} ms), over the blank's", start.at("start")),
        start.at("start") / blank.at("start"), "times", 2);

    const Figures scenes = measure("scenes", data);
    for (const std::string scene : {"castle", "table", "menu"}) {
        row("The game's own work, 99th percentile: " + scene, scenes.at(scene + ".work"), "ms", 1);
        row("A whole frame, 99th percentile: " + scene, scenes.at(scene + ".frame"), "ms", 16.7);
    }
    row("Draw calls on the table of six, at most", measure("calls", data).at("table.calls"), "calls", 24);
    row("Touch to the figure leaving its place", scenes.at("touch.frames"), "frames", 1);
    row("Minimised", scenes.at("minimised.percent"), "% core", 1);
    row("Peak memory above the blank window, 2048 set", scenes.at("peak") - blank.at("peak"), "MB", 60);
    row("Peak memory above the blank window, 1024 set", measure("small", data).at("peak") - blank.at("peak"), "MB", 30);
    const Figures games = measure("games", data);
    row("Growth from the 10th game to the 100th", games.at("games.100") - games.at("games.10"), "MB", 2);

    measureChat(data);
    measureRanking(server, data);
}

/// The ranking's row alone, as the full run measures it.
void measureRankingAlone() {
    const TestServer server({.chat = false});
    measureRanking(server, server.folder() / "game");
}

/// The chat's rows alone.
void measureChatAlone() {
    const TestServer server({.chat = false});
    measureChat(server.folder() / "game");
}

} // namespace

} // namespace hd

int main(int argc, char** argv) {
    try {
        if (argc == 4)
            hd::makeRun(argv[1], hd::SteadyClock::time_point(hd::SteadyClock::duration(std::stoll(argv[2]))), argv[3]);
        else if (argc == 2 && std::string_view(argv[1]) == "ranking")
            hd::measureRankingAlone();
        else if (argc == 2 && std::string_view(argv[1]) == "chat")
            hd::measureChatAlone();
        else
            hd::measureAll();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
