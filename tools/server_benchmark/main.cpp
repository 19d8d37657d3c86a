// Puts a server of its own under load on loopback, and reports rates, latencies and memory. With "flood", it measures
// instead what another address gets while one address holds a flood of idle connections.

#include "Flood.h"
#include "Measurement.h"
#include "game/data/CardData.h"
#include "game/utils/Encoder.h"
#include "platform/core/Random.h"
#include "support/server/ChatProbe.h"
#include "support/server/RoomsProbe.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <atomic>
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

        measure("Sign up (two writes)", PLAYERS, WEB_CLIENTS,
                [&](int client, int i) { players_[i] = web[client].signUp(fmt::format("Player{}", i)); });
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
        flood("chat port", server_.chatPort(), prosodyId(),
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

    int prosodyId() const {
        for (const auto& task :
             std::filesystem::directory_iterator(fmt::format("/proc/{}/task", server_.processId()))) {
            if (const auto child = parseInt(trim(server::readFile(task.path() / "children").value_or(""))))
                return *child;
        }
        throw std::runtime_error("The server has no chat.");
    }

    TestServer server_;
};

} // namespace

} // namespace hd

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == hd::Flood::WORKER)
        return hd::Flood::work({arguments.begin() + 1, arguments.end()});
    if (rlimit descriptors{}; getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
    try {
        if (arguments == std::vector<std::string>{"flood"})
            hd::FloodBenchmark().run();
        else
            hd::Benchmark().run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
