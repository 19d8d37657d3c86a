#include "game/utils/Encoder.h"
#include "support/remote/RemoteGame.h"
#include "support/server/WebProbe.h"

#include <gmock/gmock.h>

#include <list>
#include <thread>

namespace hd {
namespace {

using Grab = RemoteGame::Grab;
using Where = RemoteGame::Where;

/// Quick, and yet slow enough for the keep-alives of a busy machine.
constexpr double SPEED = 2;

Value json(std::string_view text) {
    return Value::fromJson(text).value();
}

/// Devices in processes of their own, against the real server.
class RoomGameTest : public testing::Test {
protected:
    explicit RoomGameTest(ServerOptions options = {}) : server(std::move(options)) {}

    void TearDown() override {
        for (RemoteGame& device : devices_)
            EXPECT_TRUE(device.quit()) << device.name();
    }

    RemoteGame& launch(const std::string& name, std::string_view options = "{}") {
        return devices_.emplace_back(server, name, json(options));
    }

    static void createRoom(RemoteGame& host, const std::vector<std::string>& seats, const std::string& password = {}) {
        for (const std::string& type : seats)
            host.tap("add_" + type);
        if (!password.empty())
            host.enter("roomPassword", password);
        host.tap("ok_button");
        awaitTable(host);
    }

    static void askToJoin(RemoteGame& guest) {
        guest.tap("joinTab");
        guest.tap("room_Ann");
        guest.tap("ok_button");
    }

    static void join(RemoteGame& guest) {
        askToJoin(guest);
        awaitTable(guest);
    }

    static void awaitTable(RemoteGame& device, Where where = Where::current()) {
        device.awaitState([](const Value& state) { return state["screen"] == ""; }, where);
        device.setSpeed(SPEED);
    }

    static void awaitPlayers(RemoteGame& device, std::size_t count, Where where = Where::current()) {
        device.awaitState([count](const Value& state) { return state["scores"].size() == count; }, where);
    }

    static void awaitCard(RemoteGame& device, std::size_t card, Where where = Where::current()) {
        device.awaitState(
            [card](const Value& state) { return state["cards"].size() == card && state["isRoundOpen"] == true; },
            where);
    }

    static void awaitLobby(RemoteGame& device, const std::string& messageKey, Where where = Where::current()) {
        device.await(device.text(messageKey), where);
        EXPECT_EQ(device.state()["screen"], "multiplayer");
        device.tap(device.text("settings.close"), where);
    }

    static void askToLeave(RemoteGame& device) {
        device.tap("settings");
        device.tap("home");
    }
    static void confirm(RemoteGame& device) { device.tap(device.text("game.popup.yes")); }
    static void leave(RemoteGame& device) {
        askToLeave(device);
        confirm(device);
    }

    /// Waits for the game's end, checks that the devices agree on it, and returns the first one's state.
    static Value finish(const std::vector<RemoteGame*>& devices, Where where = Where::current()) {
        for (RemoteGame* device : devices)
            device->awaitState([](const Value& state) { return state["winner"] != ""; }, where);
        const Value first = devices.front()->state();
        for (RemoteGame* device : devices)
            for (const char* key : {"cards", "scores", "winner"})
                EXPECT_EQ(device->state()[key].toJson(), first[key].toJson()) << device->name();
        return first;
    }

    void awaitStoredRating(RemoteGame& device, int rating, Where where = Where::current()) {
        const Value request = Value::map({{"board", "Hauntdash"}, {"userName", Encoder::encode(device.name())}});
        EXPECT_EQ(device.state()["rating"].asInt(), rating);
        device.awaitState(
            [&](const Value&) {
                return WebProbe(server).call("getUserScore", request).json()["scoreList"].at(0)["value"] == rating;
            },
            where);
    }

    TestServer server;

private:
    std::list<RemoteGame> devices_;
};

TEST_F(RoomGameTest, APasswordRoomPlaysAGameAndARematchAlikeOnEveryDevice) {
    RemoteGame& ann = launch("Ann", R"({"cardNumber": 4})");
    RemoteGame& bo = launch("Bo", R"({"flipCardManually": true, "errorsAllowed": false})");
    createRoom(ann, {"human", "ai1", "human_online"}, "boo");

    askToJoin(bo);
    EXPECT_TRUE(bo.shows("3/4"));
    bo.enter("password", "Boo");
    bo.tap("sendPassword");
    bo.await(bo.text("settings.password_invalid"));
    bo.enter("password", "boo");
    bo.tap("sendPassword");
    awaitTable(bo);
    awaitPlayers(ann, 4);

    const Value oldFace = bo.state()["faces"]["Bo"];
    bo.swipe("seat0");
    ann.awaitState([&](const Value& state) { return state["faces"]["Bo"] != oldFace; });
    EXPECT_EQ(ann.state()["faces"].toJson(), bo.state()["faces"].toJson());

    bo.tap("settings");
    bo.tap("chat");
    bo.enter("chatInput", "Boo; <to> you & all!");
    bo.await("Bo: Boo; <to> you & all!");
    bo.tap("close_button");
    ann.tap("settings");
    ann.tap("chat");
    ann.await("Bo: Boo; <to> you & all!");
    ann.tap("close_button");

    // Bo is quicker than Ann, and the card that his slip costs him goes to Player with the last one.
    ann.plan({{{"Ann", 0, 800ms}}, {}, {}, {{"Player", 0, 800ms}}});
    bo.plan({{{"Bo"}}, {{"Bo"}}, {{"Bo"}}, {{"Bo", 1}}});
    ann.tap("buttonGo");
    bo.tap("buttonGo");
    const Value first = finish({&ann, &bo});
    EXPECT_EQ(first["scores"].toJson(), R"({"Ann":0,"Bo":2,"Dozy":0,"Player":2})");
    awaitStoredRating(ann, 1488);
    awaitStoredRating(bo, 1513);

    // The people all miss the first card, which leaves it to the computer. The last is a dead heat, or nearly.
    ann.plan({{{"Ann", 1}, {"Player", 2}}, {{"Ann"}}, {{"Ann"}}, {{"Ann"}}});
    bo.plan({{{"Bo", 3}}, {}, {}, {{"Bo"}}});
    for (RemoteGame* device : {&ann, &bo})
        device->tap("restart");
    for (RemoteGame* device : {&ann, &bo})
        device->tap("buttonGo");
    const Value second = finish({&ann, &bo});
    EXPECT_EQ(second["winner"], "Ann");
    for (const Value& card : second["cards"].items())
        EXPECT_THAT(first["cards"].items(), testing::Not(testing::Contains(card)));
    awaitStoredRating(ann, 1504);
    awaitStoredRating(bo, 1500);
}

TEST_F(RoomGameTest, TheHostLeavingBeforeTheGameClosesTheRoom) {
    RemoteGame& ann = launch("Ann");
    RemoteGame& bo = launch("Bo");
    RemoteGame& namesake = launch("Dozy");
    createRoom(ann, {"ai1", "human_online"});
    askToJoin(namesake);
    namesake.await(namesake.text("connection.join_room_error"));

    join(bo);
    leave(ann);
    awaitLobby(bo, "multiplayer.host_left_msg");

    // Once more, with the roles changed, while the footprints fade.
    createRoom(bo, {"human_online"});
    namesake.tap("refresh");
    namesake.tap("random_button");
    awaitTable(namesake);
    bo.tap("buttonGo");
    askToLeave(bo);
    namesake.setSpeed(0.5);
    namesake.tap("buttonGo");
    bo.await("footCountdown");
    confirm(bo);
    awaitLobby(namesake, "multiplayer.host_left_msg");
}

TEST_F(RoomGameTest, NobodyWaitsForAGuestWhoHasLeft) {
    RemoteGame& ann = launch("Ann", R"({"cardNumber": 2, "countdown": 0})");
    RemoteGame& bo = launch("Bo");
    RemoteGame& cy = launch("Cy");
    createRoom(ann, {"human", "human_online", "human_online"});
    join(bo);
    join(cy);

    // A tap on Go leaves with its player.
    cy.tap("buttonGo");
    leave(cy);
    awaitPlayers(ann, 3);
    awaitPlayers(bo, 3);
    ann.tap("buttonGo");
    bo.tap("buttonGo");
    cy.returnToLobby();
    join(cy);
    EXPECT_FALSE(ann.shows("footCountdown"));

    cy.setSpeed(0.5);
    cy.tap("buttonGo");
    askToLeave(cy);
    cy.await("footCountdown");
    confirm(cy);
    awaitCard(bo, 1);

    // All who remain hold a figure.
    ann.plan({{{"Ann", 1}, {"Player", 2}}, {{"Player"}}});
    bo.awaitState([](const Value& state) { return state["held"].size() == 2; });
    leave(bo);
    EXPECT_EQ(finish({&ann})["scores"].toJson(), R"({"Ann":0,"Player":1})");
    awaitStoredRating(ann, 1500);
}

TEST_F(RoomGameTest, TheGuestsFinishTheGameWithoutTheHost) {
    RemoteGame& ann = launch("Ann", R"({"cardNumber": 3, "isBabyModeEnabled": true})");
    RemoteGame& bo = launch("Bo");
    RemoteGame& cy = launch("Cy");
    createRoom(ann, {"human", "human_online", "human_online"});
    join(bo);
    join(cy);
    ann.plan({{{"Ann"}}});
    for (RemoteGame* device : {&ann, &bo, &cy})
        device->tap("buttonGo");
    awaitCard(bo, 2);
    leave(ann);

    cy.plan({{}, {{"Cy"}}, {{"Cy"}}});
    EXPECT_EQ(finish({&bo, &cy})["scores"].toJson(), R"({"Bo":0,"Cy":2})");
    awaitStoredRating(cy, 1500);

    cy.tap("home");
    awaitPlayers(bo, 1);
    bo.tap("restart");
    awaitLobby(bo, "multiplayer.host_left_msg");
}

TEST_F(RoomGameTest, ADepartureDecidesAKnockoutAndTheRoomReopensForTheNextGame) {
    RemoteGame& ann = launch("Ann", R"({"cardNumber": 2, "errorsAllowed": false})");
    RemoteGame& bo = launch("Bo");
    RemoteGame& cy = launch("Cy");
    createRoom(ann, {"human_online", "human_online"});
    join(bo);
    join(cy);
    bo.plan({{{"Bo", 1}}});
    for (RemoteGame* device : {&ann, &bo, &cy})
        device->tap("buttonGo");
    cy.awaitState([](const Value& state) { return state["held"].contains("Bo"); });
    leave(cy);
    const Value first = finish({&ann, &bo});
    EXPECT_EQ(first["winner"], "Ann");

    cy.returnToLobby();
    cy.tap("joinTab");
    cy.awaitState([&](const Value&) {
        const bool isListed = cy.shows("room_Ann");
        if (!isListed) {
            cy.tap("refresh");
            std::this_thread::sleep_for(1s);
        }
        return isListed;
    });
    join(cy);
    cy.plan({{{"Cy"}}, {{"Cy"}}});
    bo.plan({});
    for (RemoteGame* device : {&ann, &bo})
        device->tap("restart");
    for (RemoteGame* device : {&ann, &bo, &cy})
        device->tap("buttonGo");
    const Value second = finish({&ann, &bo, &cy});
    EXPECT_EQ(second["winner"], "Cy");
    EXPECT_NE(second["cards"].at(0), first["cards"].at(0));
}

class OutageTest : public RoomGameTest {
protected:
    explicit OutageTest(ServerOptions options = {}) : RoomGameTest(std::move(options)) {}

    void SetUp() override {
        createRoom(ann, {"human_online"});
        join(bo);
        ann.tap("buttonGo");
        bo.tap("buttonGo");
        awaitCard(ann, 1);
        awaitCard(bo, 1);
    }

    RemoteGame& ann = launch("Ann", R"({"cardNumber": 2})");
    RemoteGame& bo = launch("Bo");
};

TEST_F(OutageTest, TenSecondsAreSurvivedWithTheGrabsMadeMeanwhile) {
    bo.setSpeed(1);
    bo.setNetwork(Relay::State::Stalled);
    ann.plan({{{"Ann", 1}}, {{"Ann"}}});
    bo.plan({{{"Bo"}}});
    std::this_thread::sleep_for(1s);
    bo.setNetwork(Relay::State::Cut);
    for (RemoteGame* device : {&ann, &bo})
        device->await(device->text("connection.error_recoverable"));
    std::this_thread::sleep_for(9s);
    bo.setNetwork(Relay::State::Up);
    bo.setSpeed(SPEED);

    const Value end = finish({&ann, &bo});
    EXPECT_EQ(end["scores"].toJson(), R"({"Ann":1,"Bo":1})");
    for (RemoteGame* device : {&ann, &bo})
        EXPECT_FALSE(device->shows(device->text("connection.error_recoverable"))) << device->name();
}

/// The server gives the seat up early, so that the test need not sit out its 30 s.
class LongOutageTest : public OutageTest {
protected:
    LongOutageTest() : OutageTest({.recoveryTime = 3s}) {}
};

TEST_F(LongOutageTest, EndsInTheLobbyAndTheOthersPlayOn) {
    bo.setNetwork(Relay::State::Cut);
    bo.setSpeed(10);
    awaitLobby(bo, "connection.network_error");
    awaitPlayers(ann, 1);
    ann.plan({{{"Ann"}}});
    EXPECT_EQ(finish({&ann})["winner"], "Ann");
}

} // namespace
} // namespace hd
