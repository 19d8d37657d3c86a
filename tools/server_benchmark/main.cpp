// Puts a server of its own under load on loopback, and reports rates, latencies and memory. With "flood", it measures
// instead what another address gets while one address holds a flood of idle connections; with "crowds", what a new
// player and a live room get while many addresses hold idle connections, dribble bodies, or read the whole ranking.

#include "Crowds.h"
#include "Dribble.h"
#include "Flood.h"
#include "Goals.h"
#include "GuessingNeighbours.h"
#include "IdleLinks.h"
#include "Measurement.h"
#include "game/data/CardData.h"
#include "game/utils/Encoder.h"
#include "platform/core/Random.h"
#include "support/server/ChatProbe.h"
#include "support/server/RoomsProbe.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <span>
#include <thread>

namespace hd {

namespace {

constexpr int PLAYERS = 100'000;
constexpr int WEB_CLIENTS = 32;
constexpr int RANK_QUERIES = 1000;
constexpr int ROOMS = 2000;
constexpr int USERS_IN_A_ROOM = 5;
constexpr int ROOM_CLIENTS = 4;
constexpr int CHANGES_IN_A_ROOM = 10;
/// What the benchmark holds open at most: the rooms' users, and a few more.
constexpr int LINKS = ROOMS * USERS_IN_A_ROOM + 1000;
constexpr int ECHOES = 1000;
constexpr int RANKING_READERS = 8;
constexpr int LOGIN_LOOPS = 4;

void expect(bool isAsExpected) {
    if (!isAsExpected)
        throw std::runtime_error("The server has given a wrong answer.");
}

std::string lineOf(const std::string& file, std::string_view start) {
    const std::string text = server::readFile(file).value_or("");
    for (const std::string_view line : split(text, '\n')) {
        if (line.starts_with(start))
            return std::string(trim(line.substr(start.size())));
    }
    return "unknown";
}

Value ratingOf(const Identity& player) {
    return Value::map({{"board", "Hauntdash"}, {"userName", Encoder::encode(player.name)}});
}

Value roomRecord() {
    Random random(1);
    Value record = Value::map({{"gameMode", "hotseat_online"}, {"gameStarted", false}});
    for (const CardData& card : CardData::getRandomDeck(random, 2 * CardData::CARDS_OF_A_KIND, 0.5))
        record.listAt("cards").push(card.toOnlineText());
    return record;
}

class Benchmark {
public:
    void run() {
        fmt::print("{} cores; load average {}\n\n", std::thread::hardware_concurrency(), lineOf("/proc/loadavg", ""));
        printHeading();
        loadBackend();
        loadChat();
        loadRooms();
        const std::string status = fmt::format("/proc/{}/status", server_.processId());
        fmt::print("\nThe server's memory with {} users in {} rooms: {}; at its peak: {}\n", ROOMS * USERS_IN_A_ROOM,
                   ROOMS, lineOf(status, "VmRSS:"), lineOf(status, "VmHWM:"));
    }

private:
    struct Table {
        std::string roomId;
        /// The first is the host.
        std::vector<RoomsProbe> users;
    };

    void loadBackend() {
        std::vector<WebProbe> web;
        for (int client = 0; client < WEB_CLIENTS; ++client)
            web.emplace_back(server_);
        const auto call = [&](int client, std::string_view operation, const Value& arguments,
                              const Identity& caller = {}) {
            expect(web[client].call(operation, arguments, caller).status == 200);
        };

        std::vector<SignUpDesk> desks;
        for (int client = 0; client < WEB_CLIENTS; ++client)
            desks.emplace_back(server_, client);
        measure("Sign up (two writes)", PLAYERS, WEB_CLIENTS,
                [&](int client, int i) { players_[i] = desks[client].signUp(fmt::format("Player{}", i)); });
        measure("Save a rating", PLAYERS, WEB_CLIENTS, [&](int client, int i) {
            call(client, "saveUserScore", ratingOf(players_[i]).set("value", 1000 + i * 7 % 1001), players_[i]);
        });
        measure("Authenticate", PLAYERS, WEB_CLIENTS, [&](int client, int i) {
            call(client, "authenticateUser", ratingOf(players_[i]).set("password", players_[i].onlineId));
        });
        measure("A player's rank among 100,000", RANK_QUERIES, 1,
                [&](int client, int i) { call(client, "getUserRanking", ratingOf(players_[i])); });
        measure("The whole ranking", 5, 1, [&](int client, int) { call(client, "getTopRankings", ratingOf({})); });
    }

    /// A live room's echo, alone and while others read whole rankings and log in to the chat. The chat's players are
    /// the last, whom the rooms leave alone.
    void loadChat() {
        const auto playerAt = [this](int fromEnd) -> const Identity& { return players_[PLAYERS - 1 - fromEnd]; };
        RoomsProbe host(server_, playerAt(0)), guest(server_, playerAt(1));
        const std::string roomId = host.createRoom(2);
        expect(guest.enter(roomId)["result"] == 0);
        std::vector<ChatProbe> members;
        for (int i = 0; i < 2 + LOGIN_LOOPS; ++i) {
            ChatProbe chat(server_);
            expect(chat.registerAccount(playerAt(i)) == "ok");
            if (i < 2) {
                expect(chat.logIn(playerAt(i)) == "ok" && chat.join(roomId, playerAt(i).name) == "ok");
                members.push_back(std::move(chat));
            }
        }
        const auto echo = [&](int, int i) { members.front().sayAndHearEcho(fmt::format("line {}", i)); };
        measure("A chat line's echo", ECHOES, 1, echo);

        std::atomic<int> rankings = 0, logins = 0;
        std::vector<std::jthread> load;
        for (int reader = 0; reader < RANKING_READERS; ++reader) {
            load.emplace_back([&](const std::stop_token& stop) {
                for (WebProbe web(server_); !stop.stop_requested(); ++rankings)
                    expect(web.call("getTopRankings", ratingOf({})).status == 200);
            });
        }
        for (int loop = 0; loop < LOGIN_LOOPS; ++loop) {
            load.emplace_back([&, &player = playerAt(2 + loop)](const std::stop_token& stop) {
                for (; !stop.stop_requested(); ++logins)
                    expect(ChatProbe(server_).logIn(player) == "ok");
            });
        }
        while (rankings < RANKING_READERS || logins < LOGIN_LOOPS)
            std::this_thread::sleep_for(10ms);
        const int rankingsBefore = rankings, loginsBefore = logins;
        measure(fmt::format("Echo beside {} rankings, {} logins", RANKING_READERS, LOGIN_LOOPS), ECHOES, 1, echo);
        fmt::print("  meanwhile: {} whole rankings and {} chat logins\n", rankings - rankingsBefore,
                   logins - loginsBefore);
    }

    void loadRooms() {
        measure("Connect to rooms (new TLS link)", ROOMS * USERS_IN_A_ROOM, ROOM_CLIENTS,
                [&](int, int i) { tables_[i % ROOMS].users.emplace_back(server_, players_[i]); });
        const Value record = roomRecord();
        measure("Create and fill a room", ROOMS, ROOM_CLIENTS, [&](int, int i) {
            Table& table = tables_[i];
            table.roomId = table.users.front().createRoom(USERS_IN_A_ROOM, record);
            for (RoomsProbe& user : table.users)
                expect(user.enter(table.roomId)["result"] == 0);
            for (RoomsProbe& user : table.users)
                user.takeNotifications();
        });
        measure(
            "Notify a room's four other users", ROOMS * CHANGES_IN_A_ROOM, ROOM_CLIENTS,
            [&](int, int i) { change(tables_[i % ROOMS], i); }, [&](int, int i) { keepAlive(tables_[i % ROOMS]); });
    }

    /// Lasts from the host's request until the last guest has read the notification.
    static void change(Table& table, int cardIndex) {
        const Value properties = Value::map({{"curCardIndex", cardIndex}});
        table.users.front().request("updateRoomProperties",
                                    Value::map({{"roomId", table.roomId}, {"properties", properties}}));
        for (RoomsProbe& guest : std::span(table.users).subspan(1))
            expect(guest.nextNotification()["properties"] == properties);
    }

    static void keepAlive(Table& table) {
        for (RoomsProbe& user : table.users)
            user.request("ping");
    }

    // The probes are silent while the others connect, which must not count as a drop. They all come from one address.
    TestServer server_{
        {.idleTime = 600s,
         .arguments = {"--connections", std::to_string(LINKS), "--connections-per-address", std::to_string(LINKS)}}};
    std::vector<Identity> players_ = std::vector<Identity>(PLAYERS);
    std::vector<Table> tables_ = std::vector<Table>(ROOMS);
};

static_assert(ROOMS % ROOM_CLIENTS == 0, "A room must stay with one client.");

constexpr int FLOOD = 30'000;
constexpr int REQUESTS_IN_A_FLOOD = 50;
const std::string FLOODER = "127.0.0.1";
const std::string NEIGHBOUR = "127.0.0.2";

class FloodBenchmark {
public:
    void run() {
        fmt::print("{} cores; load average {}\n\n", std::thread::hardware_concurrency(), lineOf("/proc/loadavg", ""));
        const Identity player = WebProbe(server_, NEIGHBOUR).signUp("Neighbour");
        ChatProbe(server_, NEIGHBOUR).registerAccount(player);
        const auto backend = [&](int, int) {
            const Value account =
                Value::map({{"userName", Encoder::encode(player.name)}, {"password", player.onlineId}});
            expect(WebProbe(server_, NEIGHBOUR).call("authenticateUser", account).status == 200);
        };
        const auto rooms = [&](int, int) { RoomsProbe(server_, player, NEIGHBOUR); };
        const auto chat = [&](int, int) { expect(ChatProbe(server_, NEIGHBOUR).logIn(player) == "ok"); };

        fmt::print("From {}, with nothing else going on:\n", NEIGHBOUR);
        printHeading();
        measure("A backend request on a new link", REQUESTS_IN_A_FLOOD, 1, backend);
        measure("Sign in to rooms on a new link", REQUESTS_IN_A_FLOOD, 1, rooms);
        measure("Log in to the chat", REQUESTS_IN_A_FLOOD, 1, chat);

        flood("HTTPS port", server_.port(), server_.processId(), [&] {
            measure("A backend request on a new link", REQUESTS_IN_A_FLOOD, 1, backend);
            measure("Sign in to rooms on a new link", REQUESTS_IN_A_FLOOD, 1, rooms);
        });
        flood("chat port", server_.chatPort(), prosodyOf(server_),
              [&] { measure("Log in to the chat", REQUESTS_IN_A_FLOOD, 1, chat); });
    }

private:
    static void flood(std::string_view portName, int port, int processId, const std::function<void()>& measurements) {
        fmt::print("\nFrom {}, while {} connections from {} to the {} say nothing, and come again when closed:\n",
                   NEIGHBOUR, FLOOD, FLOODER, portName);
        Flood flood(port, FLOODER, FLOOD);
        const auto opened = std::chrono::steady_clock::now();
        printHeading();
        measurements();
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - opened;
        fmt::print(
            "The flood was opened in {:.1f} s; in the {:.1f} s since, the server has closed {} of its connections, "
            "and it holds {} descriptors in all.\n",
            flood.openingTime(), since.count(), flood.reopened(), descriptorsOf(processId));
    }

    static int descriptorsOf(int processId) {
        const auto folder = fmt::format("/proc/{}/fd", processId);
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

    TestServer server_;
};

/// The milliseconds that each try took, and how many failed.
struct Tries {
    std::vector<double> times;
    int failures = 0;

    void print(std::string_view title) {
        std::ranges::sort(times);
        const auto at = [&](double share) {
            return times.empty() ? std::string("-")
                                 : fmt::format("{:.1f}", times[static_cast<std::size_t>(share * (times.size() - 1))]);
        };
        fmt::print("{:<58}{:>7}{:>8}{:>11}{:>9}{:>10}\n", title, times.size() + failures, failures, at(0.5), at(0.99),
                   at(1));
        std::fflush(stdout);
    }
};

/// The time that each step of one try took, to tell where a slow one waited.
class Stages {
public:
    void start() {
        steps_.clear();
        last_ = std::chrono::steady_clock::now();
    }

    void end(std::string_view step) {
        const auto now = std::chrono::steady_clock::now();
        steps_.emplace_back(step, std::chrono::duration<double, std::milli>(now - last_).count());
        last_ = now;
    }

    /// The step under way has failed.
    void fail() { end("failing"); }

    double total() const {
        double sum = 0;
        for (const auto& [step, time] : steps_)
            sum += time;
        return sum;
    }

    std::string describe() const {
        std::string text;
        for (const auto& [step, time] : steps_)
            text += fmt::format("{}{} {:.0f} ms", text.empty() ? "" : ", ", step, time);
        return text.empty() ? "none" : text;
    }

private:
    std::vector<std::pair<std::string_view, double>> steps_;
    std::chrono::steady_clock::time_point last_;
};

Tries tryEach(int count, const std::function<void()>& step) {
    Tries tries;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        try {
            step();
            tries.times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        } catch (const std::exception&) {
            ++tries.failures;
        }
    }
    return tries;
}

std::vector<std::string> loopbackAddresses(int first, int count) {
    std::vector<std::string> addresses;
    for (int last = first + count; first < last; ++first)
        addresses.push_back(fmt::format("127.0.0.{}", first));
    return addresses;
}

int descriptorsOf(int processId) {
    const auto folder = fmt::format("/proc/{}/fd", processId);
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

constexpr int IDLE_ADDRESSES = 59;
constexpr int IDLE_PER_ADDRESS = 250;
constexpr int DRIBBLING_ADDRESSES = 44;
constexpr int DRIBBLING_PER_ADDRESS = 240;
constexpr int PAGE_READERS = 16;
constexpr int CROWD_LOGIN_LOOPS = 8;
constexpr int NEWCOMER_TRIES = 20;
constexpr int CROWD_ECHOES = 1000;
const std::string NEWCOMER_ADDRESS = "127.0.0.200";
constexpr double MOST_MS_FOR_A_NEW_PLAYER = 2000;
constexpr int IDLE_LINK_ADDRESSES = 24;
constexpr int IDLE_LINKS_PER_ADDRESS = 250;
constexpr int SPEAKING_ADDRESSES = 120;
constexpr int SPEAKING_PER_ADDRESS = 100;
/// One new player in about eighty once waited seconds under this crowd: so many that such a one is all but sure to
/// come.
constexpr int NEWCOMERS_IN_THE_SPEAKING_CROWD = 400;

/// The server with its default bounds, which it takes from the system's limit of open files.
class CrowdBenchmark {
public:
    void run() {
        // Each line as it comes, since a run takes minutes.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        fmt::print("{} cores; load average {}\n", std::thread::hardware_concurrency(), lineOf("/proc/loadavg", ""));
        setUp();
        fmt::print("Set up in {:.0f} s; load average {}\n", secondsSince(started_), lineOf("/proc/loadavg", ""));
        MemoryGoals memory(server_);
        measureAll("with nothing else going on", [&] { measure(); });
        fmt::print("\nThe memory of {} idle connections from {} addresses on each port; load average {}\n",
                   IDLE_LINK_ADDRESSES * IDLE_LINKS_PER_ADDRESS, IDLE_LINK_ADDRESSES, lineOf("/proc/loadavg", ""));
        memory.measureIdleConnections(loopbackAddresses(2, IDLE_LINK_ADDRESSES), IDLE_LINKS_PER_ADDRESS);
        measureAll(
            fmt::format("while {} addresses hold {} idle connections on each port", IDLE_ADDRESSES, IDLE_PER_ADDRESS),
            [&] {
                const auto from = loopbackAddresses(2, IDLE_ADDRESSES);
                Flood https(server_.port(), from, IDLE_PER_ADDRESS);
                Flood chat(server_.chatPort(), from, IDLE_PER_ADDRESS);
                fmt::print("  opened in {:.1f} and {:.1f} s\n", https.openingTime(), chat.openingTime());
                measure();
                fmt::print("  the server closed {} and {} of them meanwhile\n", https.reopened(), chat.reopened());
            });
        measureAll(fmt::format("while {} addresses dribble TLS bodies on {} connections each", DRIBBLING_ADDRESSES,
                               DRIBBLING_PER_ADDRESS),
                   [&] {
                       Dribble dribble(server_.port(), loopbackAddresses(100, DRIBBLING_ADDRESSES),
                                       DRIBBLING_PER_ADDRESS);
                       fmt::print("  each tried once in {:.1f} s; {}\n", dribble.openingTime(), dribble.progress());
                       measure();
                       fmt::print("  {}\n", dribble.progress());
                   });
        measureAll(fmt::format("while {} readers take the whole ranking of {} and {} log in to the chat", PAGE_READERS,
                               PLAYERS, CROWD_LOGIN_LOOPS),
                   [&] { readAndLogIn(); });
        measureAll(fmt::format("while {} addresses hold {} chat connections each that open their stream at once, and "
                               "come again at once when closed",
                               SPEAKING_ADDRESSES, SPEAKING_PER_ADDRESS),
                   [&] {
                       speakingChatCrowd(server_, loopbackAddresses(2, SPEAKING_ADDRESSES), SPEAKING_PER_ADDRESS,
                                         [&] { measure(NEWCOMERS_IN_THE_SPEAKING_CROWD); });
                   });
        memory.measureAfterFlood("the speaking chat crowd");
        measureAll(fmt::format("while {} addresses hold {} connections each to the HTTPS port, and come again 50 ms "
                               "after the server closes one",
                               IDLE_ADDRESSES, IDLE_PER_ADDRESS),
                   [&] {
                       reconnectingHttpsCrowd(server_, loopbackAddresses(2, IDLE_ADDRESSES), IDLE_PER_ADDRESS,
                                              [&] { measure(); });
                   });
        memory.measureAfterFlood("the reconnecting HTTPS crowd");
        measureGuessingNeighbours(server_);
    }

private:
    static double secondsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void setUp() {
        std::vector<WebProbe> web;
        for (int client = 0; client < WEB_CLIENTS; ++client)
            web.emplace_back(server_);
        std::vector<Identity> players(PLAYERS);
        std::vector<std::jthread> clients;
        for (int client = 0; client < WEB_CLIENTS; ++client) {
            clients.emplace_back([&, client] {
                SignUpDesk desk(server_, client);
                for (int i = client; i < PLAYERS; i += WEB_CLIENTS) {
                    players[i] = desk.signUp(fmt::format("Player{}", i));
                    expect(
                        web[client]
                            .call("saveUserScore", ratingOf(players[i]).set("value", 1000 + i * 7 % 1001), players[i])
                            .status == 200);
                }
            });
        }
        clients.clear();
        for (int i = 0; i < 2 + CROWD_LOGIN_LOOPS + 1; ++i)
            expect(ChatProbe(server_).registerAccount(players[i]) == "ok");
        loginPlayers_.assign(players.begin() + 2, players.begin() + 2 + CROWD_LOGIN_LOOPS);
        newcomer_ = players[2 + CROWD_LOGIN_LOOPS];

        host_.emplace(server_, players[0]);
        guest_.emplace(server_, players[1]);
        const std::string roomId = host_->createRoom(2);
        expect(host_->enter(roomId)["result"] == 0 && guest_->enter(roomId)["result"] == 0);
        for (int i = 0; i < 2; ++i) {
            ChatProbe& chat = members_.emplace_back(server_);
            expect(chat.logIn(players[i]) == "ok" && chat.join(roomId, players[i].name) == "ok");
        }
        // The quiet figure is that of a server that has read the whole ranking once, as the game asks after each
        // vs-world round: the pages that this leaves in its cache were taken by no crowd.
        expect(WebProbe(server_).call("getTopRankings", ratingOf({})).status == 200);
        // The guest reads what the room says, as a player's device does, and both keep their seats.
        listener_ = std::jthread([this](const std::stop_token& stop) {
            try {
                for (int tick = 0; !stop.stop_requested(); ++tick) {
                    members_.back().takeLines();
                    if (tick % 30 == 0)
                        keepAlive();
                    std::this_thread::sleep_for(100ms);
                }
            } catch (const std::exception& error) {
                // The host's echoes still count; the room has lost its guest, as the figures will show.
                fmt::print("  the live room's guest has lost the server: {}\n", error.what());
            }
        });
    }

    void keepAlive() {
        for (RoomsProbe* seated : {&*host_, &*guest_})
            expect(seated->request("ping")["result"] == 0);
    }

    /// The load calls `measure` once it is in place.
    void measureAll(const std::string& what, const std::function<void()>& underLoad) {
        fmt::print("\nFrom {}, {}; load average {}\n", NEWCOMER_ADDRESS, what, lineOf("/proc/loadavg", ""));
        fmt::print("{:<58}{:>7}{:>8}{:>11}{:>9}{:>10}\n", "", "count", "failed", "median ms", "99% ms", "worst ms");
        underLoad();
    }

    void measure(int newcomerTries = NEWCOMER_TRIES) {
        // The newcomer's connections are new each time, as a new player's would be.
        const Value account =
            Value::map({{"userName", Encoder::encode(newcomer_.name)}, {"password", newcomer_.onlineId}});
        Stages stages, slowest;
        double slowestTime = -1;
        Tries newcomers = tryEach(newcomerTries, [&] {
            stages.start();
            try {
                expect(WebProbe(server_, NEWCOMER_ADDRESS).call("authenticateUser", account).status == 200);
                stages.end("signing in");
                RoomsProbe rooms(server_, newcomer_, NEWCOMER_ADDRESS);
                stages.end("connecting to rooms");
                const std::string roomId = rooms.createRoom(2);
                stages.end("opening a room");
                ChatProbe chat(server_, NEWCOMER_ADDRESS);
                stages.end("opening a chat stream");
                expect(chat.logIn(newcomer_) == "ok");
                stages.end("logging in to the chat");
                expect(chat.join(roomId, newcomer_.name) == "ok");
                stages.end("joining the room's chat");
                chat.sayAndHearEcho("Boo");
                stages.end("hearing its line");
            } catch (const std::exception&) {
                stages.fail();
                slowest = stages;
                slowestTime = std::numeric_limits<double>::infinity();
                throw;
            }
            if (const double time = stages.total(); time > slowestTime) {
                slowest = stages;
                slowestTime = time;
            }
        });
        newcomers.print("A new player signs in, opens a room and says a line");
        fmt::print("  the slowest (or the last that failed): {}\n", slowest.describe());
        checkNewcomers(newcomers);
        int line = 0;
        tryEach(CROWD_ECHOES, [&] {
            members_.front().sayAndHearEcho(fmt::format("line {}", ++line));
        }).print("A chat line's echo in a live room");
        fmt::print("  then: load average {}; the server holds {} descriptors\n", lineOf("/proc/loadavg", ""),
                   descriptorsOf(server_.processId()));
        std::fflush(stdout);
    }

    /// Every new player must be in within the goal.
    static void checkNewcomers(const Tries& newcomers) {
        Goals::check("New players who failed", newcomers.failures, 0, "");
        Goals::check("The slowest new player", newcomers.times.empty() ? 0 : std::ranges::max(newcomers.times),
                     MOST_MS_FOR_A_NEW_PLAYER, "ms");
    }

    void readAndLogIn() {
        std::atomic<int> rankings = 0, logins = 0, failures = 0;
        // A failure is counted, and the loop goes on with a new connection.
        const auto loop = [&](std::atomic<int>& done, const std::function<bool()>& step) {
            return [&, step](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    try {
                        ++(step() ? done : failures);
                    } catch (const std::exception&) {
                        ++failures;
                    }
                }
            };
        };
        std::vector<std::jthread> load;
        for (int reader = 0; reader < PAGE_READERS; ++reader) {
            load.emplace_back(loop(rankings, [&, web = std::make_shared<std::optional<WebProbe>>()] {
                if (!*web)
                    web->emplace(server_);
                const bool isServed = (*web)->call("getTopRankings", ratingOf({})).status == 200;
                if (!isServed)
                    web->reset();
                return isServed;
            }));
        }
        for (const Identity& player : loginPlayers_)
            load.emplace_back(loop(logins, [&] { return ChatProbe(server_).logIn(player) == "ok"; }));
        while (rankings < PAGE_READERS || logins < CROWD_LOGIN_LOOPS)
            std::this_thread::sleep_for(10ms);
        const auto start = std::chrono::steady_clock::now();
        const int rankingsBefore = rankings, loginsBefore = logins;
        measure();
        fmt::print("  meanwhile, in {:.0f} s: {} whole rankings and {} chat logins; {} failed\n", secondsSince(start),
                   rankings - rankingsBefore, logins - loginsBefore, failures.load());
    }

    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    TestServer server_{{.idleTime = 600s}};
    std::vector<Identity> loginPlayers_;
    Identity newcomer_;
    std::optional<RoomsProbe> host_, guest_;
    std::vector<ChatProbe> members_;
    std::jthread listener_;
};

} // namespace

} // namespace hd

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The benchmark and each of its workers hold as many connections as the machine lets them.
    if (rlimit descriptors{}; getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
    if (!arguments.empty() && arguments.front() == hd::Flood::WORKER)
        return hd::Flood::work({arguments.begin() + 1, arguments.end()});
    if (!arguments.empty() && arguments.front() == hd::Dribble::WORKER)
        return hd::Dribble::work({arguments.begin() + 1, arguments.end()});
    if (!arguments.empty() && arguments.front() == hd::IdleLinks::WORKER)
        return hd::IdleLinks::work({arguments.begin() + 1, arguments.end()});
    try {
        if (arguments == std::vector<std::string>{"flood"})
            hd::FloodBenchmark().run();
        else if (arguments == std::vector<std::string>{"crowds"})
            hd::CrowdBenchmark().run();
        else
            hd::Benchmark().run();
        // A goal missed is a failure, as a wrong answer is.
        return hd::Goals::areAllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
