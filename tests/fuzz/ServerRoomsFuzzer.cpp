// A list of steps at the rooms service: [user, message], [user, "signIn"], [user, "lose"] or [user, "sweep"].

#include "fuzz/Fuzzer.h"
#include "server/rooms/RoomService.h"

#include <algorithm>

namespace hd::server {
namespace {

/// A link that holds the service to its side of the protocol.
class CheckedLink final : public Link {
public:
    const std::string& address() const override { return address_; }
    void receive() override { isAwaited = true; }
    void send(std::string message) override {
        require(!isClosed, "nothing is sent on a closed link");
        require(Value::fromJson(message).has_value(), "a client can read every message");
    }
    void close() override { isClosed = true; }

    bool isAwaited = true;
    bool isClosed = false;

private:
    std::string address_ = "127.0.0.1";
};

/// What no input can reach, and so every run can share. Nobody knows the keys: users come in by "signIn".
struct Backing {
    Keys keys{makeSecret(64), makeSecret(64)};
    EventLoop loop;
    Database database{":memory:"};
    StorageThread storage{database, loop};
};

/// A fresh rooms service and its clients.
class Scene {
public:
    explicit Scene(Backing& backing)
        : players_(backing.database, limiter_), rooms_(lobby_, backing.keys, players_, backing.storage, limiter_, 0s) {}

    void play(const std::string& user, const Value& step) {
        Client& client = clients_[user];
        if (!client.link || client.link->isClosed || step == "signIn")
            client.link = std::make_shared<CheckedLink>();
        if (step == "signIn") {
            client.token = lobby_.signIn(user, client.link, 0ms).token();
        } else if (step == "lose") {
            rooms_.onLost(*client.link);
            client.link->close();
        } else if (step == "sweep") {
            lobby_.sweep();
        } else {
            send(client, step.clone());
        }
    }

    void checkRooms() const {
        const std::vector<std::string> online = lobby_.users();
        for (const Room* const room : lobby_.rooms()) {
            require(!room->members().empty(), "no room is left empty");
            for (const std::string& member : room->members())
                require(std::ranges::count(online, member) == 1, "whoever is in a room is online");
        }
    }

private:
    struct Client {
        std::shared_ptr<CheckedLink> link;
        std::string token;
    };

    void send(const Client& client, Value message) {
        if (message["session"] == "own")
            message.set("session", client.token);
        client.link->isAwaited = false;
        rooms_.onMessage(client.link, asText(message));
        require(client.link->isAwaited || client.link->isClosed, "no link is left hanging");
    }

    AttemptLimiter limiter_;
    Players players_;
    Lobby lobby_{1};
    RoomService rooms_;
    std::map<std::string, Client> clients_;
};

} // namespace
} // namespace hd::server

void hd::fuzz(std::string_view input) {
    static server::Backing backing;
    server::Scene scene(backing);
    const Value steps = Value::fromJson(input).value_or(Value());
    for (const Value& step : steps.items()) {
        scene.play(step.at(0).asString().value_or("Ann"), step.at(1));
        scene.checkRooms();
    }
}
