#include "game/utils/Encoder.h"
#include "online/RoomFixture.h"
#include "support/server/WebProbe.h"

#include <thread>

namespace hd {
namespace {

class RoomGameTest : public RoomFixture {
protected:
    void awaitStoredRating(RemoteGame& device, int rating, Where where = Where::current()) {
        const Value request = Value::map({{"board", "Hauntdash"}, {"userName", Encoder::encode(device.name())}});
        EXPECT_EQ(device.state()["rating"].asInt(), rating);
        device.awaitState(
            [&](const Value&) {
                return WebProbe(server).call("getUserScore", request).json()["scoreList"].at(0)["value"] == rating;
            },
            where);
    }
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

TEST_F(RoomGameTest, APlayerLeftAloneIsToldSoAndNeitherWinsNorIsRated) {
    RemoteGame& ann = launch("Ann");
    RemoteGame& bo = launch("Bo");
    RemoteGame& cy = launch("Cy");
    startGameOfTwo(ann, bo);
    leave(ann);
    awaitLobby(bo, "multiplayer.alone_msg");
    EXPECT_EQ(bo.state()["winner"], "");
    awaitStoredRating(bo, 1500);

    // And the host, whose last guest leaves.
    createRoom(bo, {"human_online"});
    for (const char* control : {"joinTab", "room_Bo", "ok_button"})
        cy.tap(control);
    awaitTable(cy);
    for (RemoteGame* device : {&bo, &cy})
        device->tap("buttonGo");
    awaitCard(bo, 1);
    leave(cy);
    awaitLobby(bo, "multiplayer.alone_msg");
    EXPECT_EQ(bo.state()["winner"], "");
    awaitStoredRating(bo, 1500);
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

TEST_F(RoomGameTest, TheHostLeavingAtTheResultsLeavesThemStandingAndEndsTheRematch) {
    RemoteGame& ann = launch("Ann", R"({"cardNumber": 2})");
    RemoteGame& bo = launch("Bo");
    RemoteGame& cy = launch("Cy");
    createRoom(ann, {"human", "human_online", "human_online"});
    join(bo);
    join(cy);
    ann.plan({{{"Player"}}, {{"Player"}}});
    for (RemoteGame* device : {&ann, &bo, &cy})
        device->tap("buttonGo");
    finish({&ann, &bo, &cy});

    cy.tap("restart");
    cy.tap("buttonGo");
    ann.tap("home");
    awaitLobby(cy, "multiplayer.host_left_msg");
    awaitPlayers(bo, 1);
    EXPECT_TRUE(bo.shows("Player"));
    bo.tap("restart");
    awaitLobby(bo, "multiplayer.host_left_msg");
}

TEST_F(RoomGameTest, AClaimThatOnlyOneDeviceHeardBeforeItsPlayerLeftSplitsNoScores) {
    RemoteGame& ann = launch("Ann", R"({"cardNumber": 2})");
    RemoteGame& bo = launch("Bo");
    RemoteGame& cy = launch("Cy");
    createRoom(ann, {"human_online", "human_online"});
    join(bo);
    join(cy);
    for (RemoteGame* device : {&ann, &bo, &cy})
        device->tap("buttonGo");
    for (RemoteGame* device : {&ann, &bo, &cy})
        awaitCard(*device, 1);

    // Bo's claim is the later one, and is out before his chat fails. Cy's is on its way for longer.
    Relay& bosChat = *bo.relays()[1];
    Relay& cysChat = *cy.relays()[1];
    cysChat.set(Relay::State::Stalled);
    cy.plan({{{"Cy"}}});
    std::this_thread::sleep_for(1s);
    bo.plan({{{"Bo", 0, 1s}}, {{"Bo", 0, 1s, true}}});
    std::this_thread::sleep_for(2s);
    bosChat.set(Relay::State::Stalled);
    cysChat.set(Relay::State::Up);
    std::this_thread::sleep_for(1s);
    leave(cy);
    awaitPlayers(bo, 2);
    bosChat.set(Relay::State::Up);
    finish({&ann, &bo});
}

TEST_F(RoomGameTest, ALongChatIsShownOnceAcrossAnOutage) {
    RemoteGame& ann = launch("Ann");
    RemoteGame& bo = launch("Bo");
    createRoom(ann, {"human_online"});
    join(bo);
    const auto shown = [](RemoteGame& device) {
        std::vector<std::string> lines;
        const Value chat = device.chat();
        // Each line by its number, which is short enough to read in a failure.
        for (const Value& line : chat.items())
            if (line.asString().value().starts_with("Ann: "))
                lines.push_back(line.asString().value().substr(0, 8));
        return lines;
    };
    // Long lines in a script of three bytes to a letter: more than the history of one request can carry.
    std::vector<std::string> expected;
    for (int line = 1; line <= 48; ++line) {
        std::string said = fmt::format("{:0>3}", line);
        for (int letter = 0; letter < 497; ++letter)
            said += "界";
        ann.say(said);
        expected.push_back(("Ann: " + said).substr(0, 8));
    }
    bo.awaitState([&](const Value&) { return shown(bo).size() == expected.size(); });

    Relay& bosChat = *bo.relays()[1];
    bosChat.set(Relay::State::Cut);
    ann.say("Meanwhile");
    expected.push_back("Ann: Mea");
    std::this_thread::sleep_for(1s);
    bosChat.set(Relay::State::Up);
    bo.awaitState([&](const Value&) { return !shown(bo).empty() && shown(bo).back() == expected.back(); });
    // What is sent again comes in one go, once the chat is back.
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(shown(bo), expected);
}

class OutageTest : public RoomFixture {
protected:
    explicit OutageTest(ServerOptions options = {}) : RoomFixture(std::move(options)) {}

    void SetUp() override { startGameOfTwo(ann, bo); }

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

/// The server gives the seat up early, so that the test need not sit out its 30 s. The host has a person beside them,
/// who is left to play against.
class LongOutageTest : public OutageTest {
protected:
    LongOutageTest() : OutageTest({.recoveryTime = 3s}) {}

    void SetUp() override {
        createRoom(ann, {"human", "human_online"});
        join(bo);
        for (RemoteGame* device : {&ann, &bo})
            device->tap("buttonGo");
        awaitCard(ann, 1);
        awaitCard(bo, 1);
    }
};

TEST_F(LongOutageTest, EndsInTheLobbyAndTheOthersPlayOn) {
    bo.setNetwork(Relay::State::Cut);
    bo.setSpeed(10);
    awaitLobby(bo, "connection.network_error");
    awaitPlayers(ann, 2);
    ann.plan({{{"Ann"}}, {{"Ann"}}});
    EXPECT_EQ(finish({&ann})["winner"], "Ann");
}

/// A game in the background stops for longer than the services wait for a word from it, and then goes on where it was,
/// with its clock ahead. The server takes a silence as a loss as soon as it should.
class FreezeTest : public RoomFixture, public testing::WithParamInterface<bool> {
protected:
    /// The rooms service retries 5 s after a loss, and the chat comes back at once after that.
    static constexpr Seconds LONGEST_LAG = 15s;

    FreezeTest() : RoomFixture({.idleTime = 10s}) {}

    /// Plays the game out, and fails as soon as one device is a card behind the other for longer than it may be.
    static void finishInStep(RemoteGame& first, RemoteGame& second, Where where = Where::current()) {
        using RealClock = std::chrono::steady_clock;
        std::optional<RealClock::time_point> behindSince;
        const auto progress = [](RemoteGame& device) {
            const Value state = device.state();
            return state["cards"].size() + (state["winner"] != "" ? 1 : 0);
        };
        second.awaitState(
            [&](const Value&) {
                const std::size_t firstProgress = progress(first);
                const std::size_t secondProgress = progress(second);
                if (firstProgress == secondProgress)
                    behindSince.reset();
                else if (!behindSince)
                    behindSince = RealClock::now();
                else if (RealClock::now() - *behindSince > LONGEST_LAG)
                    throw std::runtime_error(fmt::format("{}:{}: a device waits for a card that the other has.",
                                                         where.file_name(), where.line()));
                return firstProgress == secondProgress && first.state()["winner"] != "";
            },
            where);
    }
};

TEST_P(FreezeTest, AStoppedGameCatchesUpWithTheGrabsMadeMeanwhile) {
    RemoteGame& ann = launch("Ann", R"({"cardNumber": 3})");
    RemoteGame& bo = launch("Bo");
    startGameOfTwo(ann, bo);
    // At the real pace, so that the services' times and the devices' agree.
    for (RemoteGame* device : {&ann, &bo})
        device->setSpeed(1);

    RemoteGame& frozen = GetParam() ? ann : bo;
    RemoteGame& other = GetParam() ? bo : ann;
    // The other player grabs at whatever comes, wrong and right, before the stop and after it.
    const std::string name = other.name();
    const std::vector<Grab> wild{
        {name, 1, 300ms, true}, {name, 3, 400ms, true}, {name, 0, 500ms, true}, {name, 2, 300ms, true}};
    other.plan({wild, wild, wild});
    const std::vector<Grab> late{{frozen.name(), 2, 1s, true}, {frozen.name(), 0, 2s, true}};
    frozen.plan({late, late, late});
    frozen.freeze(14s);

    finishInStep(ann, bo);
    finish({&ann, &bo});
    for (RemoteGame* device : {&ann, &bo})
        EXPECT_FALSE(device->shows(device->text("connection.error_recoverable"))) << device->name();
}

INSTANTIATE_TEST_SUITE_P(HostOrGuest, FreezeTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Host" : "Guest"; });

} // namespace
} // namespace hd
