/*
 * Plays several users against the rooms service and compares the answers and notifications that
 * each of them gets. The fixture seats Ann, the host, in a room and connects Bob, the guest, who
 * stays outside until a test lets him enter. Most checks shrink an answer or a notification to a
 * short string, so that a whole sequence can be compared at once. Reading the news also takes it
 * away, so a later check in the same test sees only what came since.
 */
#include "server/ServerTest.h"
#include "support/server/RoomsProbe.h"

namespace hd {
namespace {

using testing::ElementsAre;

/// "0", or the result and reason of a failure: "7 full".
std::string result(const Value& answer) {
    // A success has no reason, which leaves "0 " before trimming.
    return std::string(trim(answer["result"].toJson() + " " + answer["reason"].asString().value_or("")));
}

// The event must be present, as it is read without a check; the user may be missing.
std::string gist(const Value& notification) {
    return fmt::format("{} {}", *notification["event"].asString(), notification["user"].asString().value_or(""));
}

std::vector<std::string> news(RoomsProbe& user) {
    std::vector<std::string> gists;
    for (const Value& notification : user.takeNotifications())
        gists.push_back(gist(notification));
    return gists;
}

// Members are the JSON of an object, to which the room's id is added.
Value about(const std::string& roomId, std::string_view members = "{}") {
    return json(members).set("roomId", roomId);
}

// The number is that of the last notification the client claims to have; the server is to send
// those after it.
Value recovery(const std::string& session, int seq) {
    return Value::map({{"session", session}, {"seq", seq}});
}

/// Ann has created a room of three places and sits in it.
class RoomsTest : public ServerTest {
protected:
    // Entering waits for the body of the constructor, when the members below are complete.
    explicit RoomsTest(const ServerOptions& options = {.chat = false}) : ServerTest(options) { host.enter(room); }

    std::string update(RoomsProbe& user, std::string_view change) {
        return result(user.request("updateRoomProperties", about(room, change)));
    }

    Value allRooms() { return guest.request("getAllRooms")["list"]; }

    const Identity cy = web.signUp("Cy");
    // Must be declared before the room, whose initializer asks this probe to create it.
    RoomsProbe host{server, ann};
    RoomsProbe guest{server, bob};
    const std::string room = host.createRoom(3, json(R"({"property": "someProperty"})"));
};

TEST_F(RoomsTest, SigningInNeedsTheKeysAndTheOnlineId) {
    // Covers a wrong key, another user's online id, a name in the wrong case, an unknown session,
    // and a request before signing in.
    const std::tuple<const char*, Value, const char*> cases[]{
        {"connect", host.connectRequest(ann).set("secretKey", "0"), "8 bad_key"},
        {"connect", host.connectRequest({"Ann", bob.onlineId}), "1 bad_credentials"},
        {"connect", host.connectRequest({"ann", ann.onlineId}), "1 bad_credentials"},
        {"recover", recovery("guessed", 0), "5 no_session"},
        {"getAllRooms", {}, "5 not_connected"},
    };
    for (const auto& [op, members, expected] : cases) {
        // Each case needs a link of its own, because the server closes the link after such a
        // refusal.
        RoomsProbe stranger(server);
        EXPECT_EQ(result(stranger.request(op, members)), expected);
        EXPECT_THROW(stranger.receive(), ConnectionClosed);
    }
    EXPECT_THAT(host.request("getOnlineUsers")["list"].items(), testing::UnorderedElementsAre("Ann", "Bob"));
}

TEST_F(RoomsTest, AnswersComeInTheOrderOfTheRequests) {
    RoomsProbe eager(server);
    eager.sendRaw(eager.connectRequest(cy).set("op", "connect").set("id", 0).toJson());
    // Sends everything before reading anything. Odd ids are valid requests and even ones are
    // refused, so a refusal that overtook the work before it would show up as a wrong id.
    for (int id = 1; id <= 50; ++id)
        eager.sendRaw(about(room).set("op", id % 2 ? "getRoomInfo" : "nonsense").set("id", id).toJson());
    for (int id = 0; id <= 50; ++id) {
        const Value answer = eager.receive();
        EXPECT_EQ(answer["id"], id);
        EXPECT_EQ(result(answer), id % 2 || id == 0 ? "0" : "4 bad_request");
    }
}

TEST_F(RoomsTest, SubscribersHearWhatTheOthersDo) {
    const Value summary = about(room, R"({"name": "Ann's game", "owner": "Ann", "maxUsers": 3})");
    // Being connected is not enough to subscribe; one has to be in the room.
    EXPECT_EQ(result(guest.request("subscribeRoom", about(room))), "4 not_member");
    EXPECT_EQ(guest.enter(room)["room"], summary);
    update(host, R"({"properties": {"cards": [1.5, null, {"a": true}]}, "remove": ["property"]})");
    // Carries seq 1, so Bob was not notified of his own joining.
    EXPECT_EQ(guest.nextNotification(), json(R"({"event": "userChangedProperties", "seq": 1, "user": "Ann",
        "properties": {"cards": [1.5, null, {"a": true}]}, "removed": ["property"], "lockTable": {}})")
                                            .set("room", summary));
    const Value info = guest.request("getRoomInfo", about(room));
    EXPECT_EQ(info["users"], json(R"(["Ann", "Bob"])"));
    EXPECT_EQ(info["properties"], json(R"({"cards": [1.5, null, {"a": true}]})"));

    // Bob is still a member after this but no longer hears of changes, so the next update leaves
    // no news for him.
    guest.request("unsubscribeRoom", about(room));
    update(host, R"({"properties": {"curCardIndex": 1}})");
    EXPECT_EQ(result(guest.request("leaveRoom", about(room))), "0");
    EXPECT_EQ(result(guest.request("leaveRoom", about(room))), "4 not_member");
    EXPECT_THAT(news(guest), ElementsAre());
    // Ann's own two updates are absent, as the one who makes a change gets no notification of it.
    EXPECT_THAT(news(host), ElementsAre("userJoinedRoom Bob", "userLeftRoom Bob"));
}

TEST_F(RoomsTest, RoomsAreMatchedByTypeAndValue) {
    // The two rooms differ only in the type of gameStarted, a boolean here and a string in Bob's
    // room, while level is equal in both.
    update(host, R"({"properties": {"gameStarted": false, "level": 1}})");
    guest.createRoom(2, json(R"({"gameStarted": "false", "level": 1})"));
    // Values match by type too, so 0 does not find false. A wanted null does not match a property
    // that is missing, each wanted property has to match, and an empty wish finds both rooms.
    const std::pair<const char*, std::size_t> cases[]{
        {R"({"gameStarted": false})", 1}, {R"({"gameStarted": 0})", 0},         {R"({"level": 1})", 2},
        {R"({"missing": null})", 0},      {R"({"level": 1, "missing": 1})", 0}, {"{}", 2},
    };
    for (const auto& [wanted, count] : cases) {
        const Value answer = guest.request("getRoomsWithProperties", Value::map({{"properties", json(wanted)}}));
        EXPECT_EQ(answer["rooms"].size(), count) << wanted;
    }
}

TEST_F(RoomsTest, AJoinIsRefusedForEachOfItsReasons) {
    EXPECT_EQ(result(guest.enter("1-999")), "2 no_room");
    // The changes build on each other: each undoes the obstacle of the one before, so that the
    // next reason stands alone. Bob counts as present if an "ai" entry or a host player bears his
    // name.
    const std::pair<const char*, const char*> cases[]{
        {R"({"properties": {"gameStarted": true}})", "4 started"},
        {R"({"properties": {"gameStarted": false, "ai": [{"name": "Bob"}]}})", "4 name_in_use"},
        {R"({"properties": {"ai": [], "hostPlayers": ["Bob"]}})", "4 name_in_use"},
        {R"({"properties": {"hostPlayers": [], "password": "Boo"}})", "1 wrong_password"},
    };
    for (const auto& [change, expected] : cases) {
        update(host, change);
        EXPECT_EQ(result(guest.enter(room, "boo")), expected);
    }
    // The password is compared with regard to case: "boo" failed above.
    EXPECT_EQ(result(guest.enter(room, "Boo")), "0");
    // Bob is already inside, so he needs no password now, and Ann hears of only one joining.
    EXPECT_EQ(result(guest.enter(room)), "0");
    EXPECT_THAT(news(host), ElementsAre("userJoinedRoom Bob"));
}

TEST_F(RoomsTest, ThePasswordNeverLeavesTheServerAndCannotBeGuessedQuickly) {
    guest.enter(room);
    update(host, R"({"properties": {"password": "Boo"}})");
    EXPECT_EQ(guest.nextNotification()["properties"], json(R"({"password": ""})"));
    EXPECT_EQ(guest.request("getRoomInfo", about(room))["properties"]["password"], "");
    // Searching for the right password finds nothing, or a search would confirm a guess without
    // costing an attempt.
    EXPECT_EQ(guest.request("getRoomsWithProperties", json(R"({"properties": {"password": "Boo"}})"))["rooms"].size(),
              0);

    RoomsProbe guesser(server, cy);
    int guesses = 0;
    // Ends at the first answer that is not a wrong password. Between 20 and 29 guesses are
    // accepted; the assertion keeps a server without a limit from looping forever.
    while (result(guesser.enter(room, "guess")) == "1 wrong_password")
        ASSERT_LT(++guesses, 30);
    EXPECT_GE(guesses, 20);
    // Once the limit is reached, even the right password is refused.
    EXPECT_EQ(result(guesser.enter(room, "Boo")), "1 too_many_attempts");
    // Another player on the same address is not shut out with the guesser.
    RoomsProbe neighbour(server, web.signUp("Di"));
    EXPECT_EQ(result(neighbour.enter(room, "Boo")), "0");
    // Frees the third seat, which the guesser needs below; Ann and Bob hold the other two.
    neighbour.request("leaveRoom", about(room));

    update(host, R"({"remove": ["password"]})");
    // Without a password there is nothing to guess, so the limit no longer keeps this player out.
    EXPECT_EQ(result(guesser.enter(room)), "0");
}

TEST_F(RoomsTest, NewNamesGiveAnAddressNoMoreGuessesThanTenPlayers) {
    update(host, R"({"properties": {"password": "Boo"}})");
    int guesses = 0;
    // Each name guesses up to 20 times and then gives way to a new one, so ten names make 200. The
    // address must be stopped before 220, and 400 ends the loop if it is not.
    for (int name = 0; guesses < 400; ++name) {
        RoomsProbe guesser(server, web.signUp(fmt::format("Guesser{}", name)));
        std::string answer;
        for (int tries = 0; tries < 20 && (answer = result(guesser.enter(room, "guess"))) == "1 wrong_password";
             ++tries)
            ++guesses;
        if (answer == "1 too_many_attempts")
            break;
    }
    EXPECT_GE(guesses, 200);
    EXPECT_LT(guesses, 220);
}

TEST_F(RoomsTest, ASeatIsKeptForTheCreator) {
    RoomsProbe creator(server, cy);
    // Creating a room does not seat its creator. Bob takes one of the two places, and Ann is
    // refused although only one is occupied, since the other waits for Cy.
    const std::string small = creator.createRoom(2);
    EXPECT_EQ(creator.request("getRoomInfo", about(small))["users"], Value::list());
    EXPECT_EQ(result(guest.enter(small)), "0");
    EXPECT_EQ(result(host.enter(small)), "7 full");
    EXPECT_EQ(result(creator.enter(small)), "0");
    // A failed attempt to enter leaves Ann in the room she was in.
    EXPECT_EQ(host.request("getRoomInfo", about(room))["users"], json(R"(["Ann"])"));
}

TEST_F(RoomsTest, EachUserWritesOnlyWhatIsTheirs) {
    EXPECT_EQ(update(guest, R"({"properties": {"player_Bob": {}}})"), "4 not_member");
    guest.enter(room);
    // The order matters: the first change plants "player_Gone", which belongs to nobody present
    // and which Bob may therefore remove in the fourth. The fifth mixes a permitted property with
    // a forbidden one and is refused as a whole.
    const std::tuple<RoomsProbe*, const char*, bool> cases[]{
        {&host, R"({"properties": {"creator": "Ann", "ai": [1], "player_Ann": 1, "player_Gone": 1}})", true},
        {&host, R"({"properties": {"creator": "Bob"}})", false},
        {&host, R"({"properties": {"player_Bob": 2}})", false},
        {&guest, R"({"properties": {"player_Bob": 1}, "remove": ["player_Gone"]})", true},
        {&guest, R"({"properties": {"player_Bob": 2, "gameStarted": true}})", false},
        {&guest, R"({"properties": {"player_Ann": 2}})", false},
        {&guest, R"({"properties": {"player_Cy": 2}})", false},
        {&guest, R"({"properties": {"ai": []}})", false},
        {&guest, R"({"remove": ["player_Ann"]})", false},
        {&guest, R"({"remove": ["property"]})", false},
    };
    for (const auto& [user, change, isAllowed] : cases)
        EXPECT_EQ(update(*user, change), isAllowed ? "0" : "4 forbidden") << change;
    EXPECT_EQ(result(guest.request("deleteRoom", about(room))), "4 forbidden");
    EXPECT_EQ(result(guest.request("createRoom", json(R"({"name": "x", "owner": "Ann", "maxUsers": 2})"))),
              "4 forbidden");

    // With the owner gone, a remaining member may empty "ai" and "hostPlayers" and remove the
    // entry of the one who left, but still may not fill "ai".
    host.request("leaveRoom", about(room));
    EXPECT_EQ(update(guest, R"({"properties": {"ai": [2]}})"), "4 forbidden");
    EXPECT_EQ(update(guest, R"({"properties": {"ai": [], "hostPlayers": []}, "remove": ["player_Ann"]})"), "0");
    // Shows that refused changes left no trace: "player_Bob" is still 1, and there is no
    // "gameStarted".
    EXPECT_EQ(guest.request("getRoomInfo", about(room))["properties"],
              json(R"({"property": "someProperty", "creator": "Ann", "ai": [], "hostPlayers": [], "player_Bob": 1})"));
}

TEST_F(RoomsTest, AbandonedRoomsGoAndTheirIdsNeverReturn) {
    guest.enter(room);
    host.request("leaveRoom", about(room));
    // Ann may delete her room although she has left it, and those inside are told.
    EXPECT_EQ(result(host.request("deleteRoom", about(room))), "0");
    EXPECT_THAT(news(guest), ElementsAre("userLeftRoom Ann", "roomDestroyed Ann"));

    std::set<std::string> ids{room, host.createRoom(2)};
    // Creating another room drops the one Ann had created without joining, so the list holds only
    // the newer.
    const std::string unjoined = host.createRoom(2);
    EXPECT_EQ(allRooms(), Value::list({unjoined}));
    EXPECT_EQ(result(host.request("disconnect")), "0");
    EXPECT_EQ(allRooms(), Value::list());

    const std::string left = guest.createRoom(2);
    guest.enter(left);
    const std::string last = guest.createRoom(2);
    // Moving to another room empties the former one, which then goes.
    guest.enter(last);
    EXPECT_EQ(allRooms(), Value::list({last}));

    server.stop();
    server.start();
    // Two ids are in the set already and four are added. An id given out again after the restart
    // would leave fewer than six.
    ids.insert({unjoined, left, last, RoomsProbe(server, ann).createRoom(2)});
    EXPECT_EQ(ids.size(), 6);
}

TEST_F(RoomsTest, ADroppedUserIsPausedAndResumesWithWhatTheyMissed) {
    // Kept in an optional so that the link can be cut off in the middle, without a request to
    // disconnect.
    std::optional<RoomsProbe> dropped(std::in_place, server, cy);
    const std::string session = dropped->session();
    dropped->enter(room);
    update(host, R"({"properties": {"step": "received"}})");
    update(host, R"({"properties": {"step": "lost on the way"}})");
    dropped.reset();
    EXPECT_EQ(gist(host.nextNotification()), "userJoinedRoom Cy");
    EXPECT_EQ(gist(host.nextNotification()), "userPaused Cy");
    // Cy is paused but still a member, so his place stays taken and he is owed the news of Bob's
    // arrival.
    guest.enter(room);
    EXPECT_EQ(host.request("getRoomInfo", about(room))["users"], json(R"(["Ann", "Cy", "Bob"])"));

    RoomsProbe back(server);
    // Claims only the first notification. The second, "lost on the way", is sent again, followed
    // by Bob's joining as the third.
    EXPECT_EQ(result(back.request("recover", recovery(session, 1))), "9");
    EXPECT_EQ(back.nextNotification()["properties"]["step"], "lost on the way");
    EXPECT_THAT(news(back), ElementsAre("userJoinedRoom Bob"));
    EXPECT_THAT(news(guest), ElementsAre("userResumed Cy"));

    // This time the server has not noticed the break, and has been told that everything arrived.
    back.request("ping", Value::map({{"seq", 3}}));
    EXPECT_EQ(result(RoomsProbe(server).request("recover", recovery(session, 2))), "5 no_session");
    RoomsProbe again(server);
    // Takes the session over from a link that is still open, which is closed in turn. As nobody
    // was paused, the others hear nothing.
    EXPECT_EQ(result(again.request("recover", recovery(session, 3))), "9");
    EXPECT_THROW(back.receive(), ConnectionClosed);
    EXPECT_THAT(news(again), ElementsAre());
    EXPECT_THAT(news(guest), ElementsAre());
}

TEST_F(RoomsTest, ANewLoginReplacesTheOldOne) {
    guest.enter(room);
    // Signing in anew starts afresh: the old link is told and closed, its session cannot be
    // recovered, and Bob is out of the room until he enters again.
    RoomsProbe newer(server, bob);
    EXPECT_EQ(guest.receive(), json(R"({"event": "replaced"})"));
    EXPECT_THROW(guest.receive(), ConnectionClosed);
    EXPECT_EQ(result(RoomsProbe(server).request("recover", recovery(guest.session(), 0))), "5 no_session");
    newer.enter(room);
    EXPECT_THAT(news(host), ElementsAre("userJoinedRoom Bob", "userLeftRoom Bob", "userJoinedRoom Bob"));
}

TEST_F(RoomsTest, BadInputIsAnsweredAndDisturbsNobody) {
    guest.enter(room);
    // Each of these leaves the link open, since the next goes out over the same one. The long row
    // of brackets tests deep nesting, which must be refused like other bad input.
    const std::string inputs[]{
        "",
        "{",
        "[]",
        R"({"op": 7})",
        std::string(10'000, '['),
        R"({"op": "joinRoom", "roomId": 1})",
        R"({"op": "createRoom", "name": "x", "owner": "Bob", "maxUsers": 0})",
        about(room, R"({"op": "updateRoomProperties", "remove": [1]})").toJson(),
    };
    for (const std::string& input : inputs) {
        guest.sendRaw(input);
        EXPECT_EQ(result(guest.receive()), "4 bad_request") << input;
    }
    // A change of 40,000 characters is refused with an answer, while a message of more than 70,000
    // costs the guest the link.
    EXPECT_EQ(update(guest, R"({"properties": {"player_Bob": ")" + std::string(40'000, 'x') + "\"}}"), "7 too_large");
    EXPECT_THROW(guest.request(std::string(70'000, 'x')), ConnectionClosed);
    EXPECT_EQ(host.request("getRoomInfo", about(room))["properties"].size(), 1);
}

TEST_F(RoomsTest, AUserWhoNeverReadsIsDropped) {
    guest.enter(room);
    // Clears the news of Bob's joining, which would otherwise end the loop below at once.
    host.takeNotifications();
    const std::string change = R"({"properties": {"ballast": ")" + std::string(30'000, 'x') + "\"}}";
    std::vector<std::string> heard;
    // Bob's probe reads nothing, so what is meant for him piles up until the server gives up on
    // him. The bound of 2000 rounds, about 60 MB, ends the test if it never does.
    for (int i = 0; i < 2000 && heard.empty(); ++i) {
        update(host, change);
        heard = news(host);
    }
    EXPECT_THAT(heard, ElementsAre("userPaused Bob"));
}

class ImpatientRoomsTest : public RoomsTest {
protected:
    // Short times, so that the wait for silence and then the wait for a return both pass within
    // the test.
    ImpatientRoomsTest() : RoomsTest({.chat = false, .recoveryTime = 1s, .idleTime = 6s}) {}
};

TEST_F(ImpatientRoomsTest, ASilentUserIsPausedAndThenLeaves) {
    guest.enter(room);
    std::vector<std::string> heard;
    EXPECT_TRUE(eventually([&] {
        // Each look takes the news away, so the events are gathered over several rounds until all
        // three are there.
        std::ranges::copy(news(host), std::back_inserter(heard));
        return heard.size() >= 3;
    }));
    EXPECT_THAT(heard, ElementsAre("userJoinedRoom Bob", "userPaused Bob", "userLeftRoom Bob"));
    EXPECT_EQ(result(RoomsProbe(server).request("recover", recovery(guest.session(), 0))), "5 no_session");
    EXPECT_EQ(host.request("getOnlineUsers")["list"], json(R"(["Ann"])"));
}

} // namespace
} // namespace hd
