/*
 * Checks how a rooms connection is refused, replaced by a second sign-in, lost and resumed. Each
 * Player records the latest connection result and the events it hears, and the fixture's helpers
 * run frames until a result or an answer is there. A relay between one player and the server cuts
 * or stalls that connection while the other player stays connected.
 */
#include "platform/net/RoomsClient.h"

#include "platform/net/NetFixture.h"

namespace hd {
namespace {

struct Player : Owner {
    explicit Player(const ServerAccess& access) : rooms(access, 30s) {
        rooms.addEventListener(RoomsClient::CONNECTION_DONE, this, [this](RoomsResult given) { result = given; });
        rooms.addEventListener(RoomsClient::NOTIFICATION, this,
                               [this](const Value& news) { heard.push_back(news["event"].asString().value()); });
    }

    RoomsClient rooms;
    std::optional<RoomsResult> result;
    std::vector<std::string> heard;
};

class RoomsClientTest : public NetFixture {
protected:
    RoomsResult outcome(Player& player) {
        EXPECT_TRUE(await([&] { return player.result.has_value(); }));
        // Takes the result out, so that the next call waits for a new one instead of returning
        // this one again.
        return std::exchange(player.result, {}).value();
    }

    RoomsResult connect(Player& player, const std::string& name, const std::string& id) {
        player.rooms.connect(name, id);
        return outcome(player);
    }

    Value request(Player& player, std::string_view operation, const Value& arguments) {
        // Null stands for "not answered yet".
        Value answer;
        player.rooms.request(operation, arguments.clone(), [&](const Value& given) { answer = given; });
        EXPECT_TRUE(await([&] { return !answer.isNull(); }));
        return answer;
    }
};

TEST_F(RoomsClientTest, RefusedConnectionsEndInTheirResult) {
    const std::string id = enrol("Ann");
    ServerAccess wrongKey = access(), untrusted = access(), otherName = access();
    wrongKey.apiKey = std::string(64, '0');
    untrusted.caFile.clear();
    otherName.url = "https://localhost:" + std::to_string(server.port());
    const std::pair<ServerAccess, RoomsResult> cases[] = {{wrongKey, RoomsResult::ApiNotFound},
                                                          {untrusted, RoomsResult::ConnectionError},
                                                          {otherName, RoomsResult::ConnectionError},
                                                          {{}, RoomsResult::ConnectionError}};
    for (const auto& [at, expected] : cases) {
        Player ann(at);
        EXPECT_EQ(connect(ann, "Ann", id), expected) << at.url;
        // After a refusal, a request is still answered, with an error, and does not leave its
        // caller waiting.
        EXPECT_EQ(RoomsClient::resultOf(request(ann, "getAllRooms", {})), RoomsResult::ConnectionError);
    }

    Player first(access()), second(access());
    EXPECT_EQ(connect(first, "Ann", id), RoomsResult::Success);
    EXPECT_EQ(connect(second, "Ann", id), RoomsResult::Success);
    // A second sign-in to the same account ends the first connection. The first player's own
    // Success was already taken by connect().
    EXPECT_EQ(outcome(first), RoomsResult::AuthError);
}

TEST_F(RoomsClientTest, ResumesWithWhatItMissedAndSignsOutAtTheEnd) {
    Relay relay(server.port());
    Player ann(access(relay.port()));
    std::optional<Player> bob(access());
    ASSERT_EQ(connect(ann, "Ann", enrol("Ann")), RoomsResult::Success);
    ASSERT_EQ(connect(*bob, "Bob", enrol("Bob")), RoomsResult::Success);
    const Value room =
        request(ann, "createRoom", Value::map({{"name", "n"}, {"owner", "Ann"}, {"maxUsers", 2}}))["room"];
    request(ann, "joinRoom", room);
    // Subscribed only after joining, so Ann's own arrival is not among the events she hears.
    request(ann, "subscribeRoom", room);

    relay.set(Relay::State::Cut);
    EXPECT_EQ(RoomsClient::resultOf(request(ann, "getAllRooms", {})), RoomsResult::ConnectionError);
    EXPECT_EQ(outcome(ann), RoomsResult::ConnectionErrorRecoverable);
    // Happens while Ann is cut off; this is the event that must reach her after she recovers.
    request(*bob, "joinRoom", room);
    // The relay is still down, so this attempt fails, but it must leave the session open to
    // another.
    ann.rooms.recover();
    EXPECT_EQ(outcome(ann), RoomsResult::ConnectionErrorRecoverable);

    relay.set(Relay::State::Up);
    ann.rooms.recover();
    EXPECT_EQ(outcome(ann), RoomsResult::SuccessRecovered);
    // Destroying the player signs Bob out, which Ann hears as his leaving the room.
    bob.reset();
    ASSERT_TRUE(await([&] { return ann.heard.size() == 2; }));
    EXPECT_EQ(ann.heard, (std::vector<std::string>{"userJoinedRoom", "userLeftRoom"}));

    relay.set(Relay::State::Stalled);
    // Twelve seconds of scheduler time pass without real waiting, enough for the silent connection
    // to be given up.
    for (int second = 0; second < 12; ++second)
        frame(1s);
    EXPECT_EQ(ann.result, RoomsResult::ConnectionErrorRecoverable);
}

} // namespace
} // namespace hd
