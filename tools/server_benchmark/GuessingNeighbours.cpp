#include "GuessingNeighbours.h"

#include "Goals.h"
#include "game/utils/Encoder.h"
#include "support/server/ChatProbe.h"
#include "support/server/RoomsProbe.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace hd {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int GUESSERS = 12;
constexpr auto ATTACK = 40s;
constexpr auto BETWEEN_TRIES = 1s;
constexpr double LIMIT_MS = 2000;
/// Apart from the addresses of the other crowds.
const std::string NEIGHBOURS = "127.0.5.1";
const std::string HOST = "127.0.5.2";
constexpr char PASSWORD[] = "Boo";

Value accountOf(const Identity& player) {
    return Value::map({{"userName", Encoder::encode(player.name)}, {"password", player.onlineId}});
}

/// A new player at the neighbours' address, signed in once so that it holds a pass.
Identity signUpWithPass(const TestServer& server, const std::string& name) {
    WebProbe web(server, NEIGHBOURS);
    Identity player = web.signUp(name);
    player.devicePass = web.call("authenticateUser", accountOf(player)).json()["devicePass"].asString().value_or("");
    if (player.devicePass.empty())
        throw std::runtime_error("The server gives no device's pass.");
    return player;
}

std::string loadAverage() {
    return std::string(trim(server::readFile("/proc/loadavg").value_or("unknown")));
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// What the dozen have done.
struct Guesses {
    std::atomic<int> atRoom = 0;
    std::atomic<int> atAccounts = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> failures = 0;
};

/// One of the dozen, on links of its own: wrong passwords at the room with its pass, and wrong ids at the others'
/// accounts without one, until told to stop.
void guess(const TestServer& server, const Identity& guesser, const std::vector<Identity>& others,
           const std::string& roomId, Guesses& guesses, const std::stop_token& stop) {
    std::optional<RoomsProbe> rooms;
    std::optional<WebProbe> web;
    for (int round = 0; !stop.stop_requested(); ++round) {
        try {
            if (!rooms)
                rooms.emplace(server, guesser, NEIGHBOURS);
            if (!web)
                web.emplace(server, NEIGHBOURS);
            const Value answer = rooms->request(
                "joinRoom", Value::map({{"roomId", roomId}, {"password", fmt::format("guess {}", round)}}));
            ++(answer["reason"] == "too_many_attempts" ? guesses.refused : guesses.atRoom);
            const Identity wrong = {others[round % others.size()].name, makeUuid()};
            ++(web->call("authenticateUser", accountOf(wrong)).status == 429 ? guesses.refused : guesses.atAccounts);
        } catch (const std::exception&) {
            ++guesses.failures;
            rooms.reset();
            web.reset();
        }
    }
}

} // namespace

void measureGuessingNeighbours(const TestServer& server) {
    fmt::print("\nFrom {}, a player with a pass enters its room each second, while {} others there with passes of "
               "their own guess at its password and at online ids for {} s; load average {}\n",
               NEIGHBOURS, GUESSERS, ATTACK.count(), loadAverage());
    const Identity neighbour = signUpWithPass(server, "Neighbour");
    ChatProbe(server, NEIGHBOURS).registerAccount(neighbour);
    std::vector<Identity> guessers;
    for (int i = 0; i < GUESSERS; ++i)
        guessers.push_back(signUpWithPass(server, fmt::format("Guesser{}", i)));

    RoomsProbe host(server, WebProbe(server, HOST).signUp("NeighboursHost"), HOST);
    const std::string roomId = host.createRoom(16, Value::map({{"password", PASSWORD}}));
    host.enter(roomId);

    Guesses guesses;
    std::vector<double> times;
    int refused = 0;
    {
        std::vector<std::jthread> dozen;
        for (const Identity& guesser : guessers) {
            dozen.emplace_back(
                [&](const std::stop_token& stop) { guess(server, guesser, guessers, roomId, guesses, stop); });
        }
        const auto end = Clock::now() + ATTACK;
        for (auto next = Clock::now(); next < end; next += BETWEEN_TRIES) {
            std::this_thread::sleep_until(next);
            const auto start = Clock::now();
            try {
                const bool isIn =
                    WebProbe(server, NEIGHBOURS).call("authenticateUser", accountOf(neighbour), neighbour).status ==
                        200 &&
                    RoomsProbe(server, neighbour, NEIGHBOURS).enter(roomId, PASSWORD)["result"] == 0 &&
                    ChatProbe(server, NEIGHBOURS).logIn(neighbour) == "ok";
                if (isIn)
                    times.push_back(millisecondsSince(start));
                else
                    ++refused;
            } catch (const std::exception&) {
                ++refused;
            }
            host.request("ping");
        }
    }

    std::ranges::sort(times);
    const double median = times.empty() ? 0 : times[times.size() / 2];
    const double worst = times.empty() ? 0 : times.back();
    const bool isMet = refused == 0 && !times.empty() && worst <= LIMIT_MS;
    Goals::count(isMet);
    fmt::print("{:<58}{:>7}{:>8}{:>11}{:>9}{:>10}\n", "", "count", "refused", "median ms", "", "worst ms");
    fmt::print("{:<58}{:>7}{:>8}{:>11.1f}{:>9}{:>10.1f} limit {:.0f} {}\n",
               "The neighbour signs in and enters its room", times.size() + refused, refused, median, "", worst,
               LIMIT_MS, isMet ? "ok" : "MISSED");
    fmt::print("  meanwhile the guessers tried {} wrong passwords at the room and {} wrong ids; {} more were refused "
               "unread, and {} failed otherwise\n",
               guesses.atRoom.load(), guesses.atAccounts.load(), guesses.refused.load(), guesses.failures.load());
    fmt::print("  then: load average {}\n", loadAverage());
}

} // namespace hd
