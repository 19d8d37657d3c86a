/*
 * Plays the shared world round end to end, with a simulated device against a test server: sign-in,
 * game, result, ranking and the countdown to the next round. VsWorldFixture holds the common
 * steps, and the two fixtures above it differ in where a round comes from. VsWorldCycleTest
 * follows the rounds that the server runs, so its test has to keep pace with them. VsWorldTest
 * lets the server's round run out and then hands the game an altered copy by event. Server boards
 * are read and filled through WebProbe, past the device's screens.
 */
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/world/RoundCycle.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/RankTable.h"
#include "game/ui/screens/WorldCupPointsPopup.h"
#include "game/ui/screens/WorldCupTournamentResultScreen.h"
#include "game/utils/Encoder.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "support/extensions/Phone.h"
#include "support/online/OnlineFixture.h"
#include "views/game_view/SettingsContainer.h"

#include <thread>

namespace hd {
namespace {

class VsWorldFixture : public OnlineFixture {
protected:
    VsWorldFixture(std::chrono::seconds roundTime, std::chrono::seconds pauseTime)
        : OnlineFixture({.roundTime = roundTime, .pauseTime = pauseTime}) {
        // The event spans the date of the test, so a game that is long enough can count for the
        // World Cup. Its category and both dates are looked up again in the events list.
        server.configure("calendar.json",
                         R"([{"PID": "all", "Cat": "Marathon", "StartDate": "2020-01-01", "EndDate": "2099-01-01"}])");
    }

    GameConfiguration serverRound() {
        return readRound(WebProbe(server).call("runCustomCode", Value::map({{"name", "VsWorld"}})).json()).value();
    }

    /// The device stands still until the server's round is running, or until it is over.
    GameConfiguration holdUntil(bool running) {
        // The sleep is the loop's step, so the first look at the server is immediate and a state
        // already reached costs no wait. A round is over once elapsedTime reaches gameTime: 14s of
        // 15s satisfies holdUntil(true), 15s of 15s satisfies holdUntil(false).
        for (;; std::this_thread::sleep_for(100ms)) {
            if (GameConfiguration round = serverRound(); (round.elapsedTime < round.gameTime) == running)
                return round;
        }
    }

    void takeTheChimney() {
        device.tap(*entry(Assets::VS_WORLD_BUTTON));
        waitForViewSwitch();
    }

    void openSignedIn() {
        launchToCastle();
        takeTheChimney();
        await("the sign-in", [] { return multiplayer().isAuthenticated(); });
    }

    void awaitCountdown() {
        await("the countdown", [this] { return device.find("cup") != nullptr; });
    }

    // Results and countdown share the id VSWORLD, so call this while a game is still on; from the
    // countdown it would return at once.
    void waitForResults() {
        waitUntil(
            "the results", [] { return MainUI::activeScreenId() == MainUI::VSWORLD; }, 2min);
        device.advanceFrames();
    }

    void awaitRanking() {
        device.advance(8s);
        await("the ranking", [this] { return device.find("statistics.ranking") != nullptr; });
    }

    // The cast to a reference throws std::bad_cast if the node of that name is not a Label.
    std::string text(std::string_view name) { return dynamic_cast<Label&>(device.get(name)).text(); }

    // Boards know players by their encoded name, so the query has to encode it just as addRival
    // does. A player without a score on the board reads as null.
    Value scoreOf(std::string_view board, const std::string& name = "Ann") {
        const Value query = Value::map({{"board", board}, {"userName", Encoder::encode(name)}});
        return WebProbe(server).call("getUserScore", query).json()["scoreList"].at(0)["value"];
    }
};

/// The server's rounds come and go while the test runs.
class VsWorldCycleTest : public VsWorldFixture {
protected:
    VsWorldCycleTest() : VsWorldFixture(15s, 8s) {}
};

TEST_F(VsWorldCycleTest, EntersTheRunningRoundAndThenTheNextByItself) {
    launchToCastle();
    signIn(false);
    // Joining needs time to spare. With up to 5s gone, about 10s of the 15s are left for entering
    // and two grabs; later than that, the round is left to run out and the next one is taken from
    // its start.
    if (serverRound().elapsedTime > 5s)
        holdUntil(false);
    const GameConfiguration first = holdUntil(true);
    takeTheChimney();
    device.advance(4s);
    await("the game", GameRun::running);
    EXPECT_FALSE(MainUI::instance().visible());
    EXPECT_FALSE(device.find(Assets::BUTTON_GO));
    EXPECT_EQ(card(), first.cards[0]);
    grabWrong();
    device.advance(0.5s);
    waitForCard();
    EXPECT_EQ(card(), first.cards[1]);
    grabRight();
    waitForResults();
    const int score = std::stoi(text("statistics.all_score"));
    // Both labels are read as one string: one right and one wrong grab give "1" and "1".
    EXPECT_EQ(text("statistics.right") + text("statistics.wrong"), "11");
    EXPECT_GT(score, 0);

    // The server runs in real time while the device moves by the test's steps, so the two are
    // brought together again before the countdown is expected.
    holdUntil(false);
    device.advance(5s);
    awaitCountdown();
    EXPECT_EQ(scoreOf(first.gameName), Value(score));
    waitFor(localize("settings.vs_world.next_game", 2));
    device.tap("options");
    EXPECT_EQ(MainUI::activeScreenId(), MainUI::VSWORLD) << "too late for the options";
    // An open message must not hold up the next round; the start of the game has to clear it away.
    MainUI::showMessage("In the way");

    const GameConfiguration second = holdUntil(true);
    waitFor(localize("settings.vs_world.next_game", 0));
    await("the next game", GameRun::running);
    EXPECT_FALSE(device.find("In the way"));
    EXPECT_EQ(card(), second.cards[0]);
    // The total of the first round must not carry over into the second.
    EXPECT_EQ(player().allScore(), 0);
    grabRight();
    device.advance(0.5s);
    EXPECT_EQ(player().score(), 1);
}

/// The server rests after its first round, so that a test plays that round for as long as it likes.
class VsWorldTest : public VsWorldFixture {
protected:
    // One second of play and an hour of pause mean that no second round replaces the first during
    // a test. The base has set up the server by the time round is filled, and holdUntil(false)
    // returns when that second is over.
    VsWorldTest() : VsWorldFixture(1s, 1h), round(holdUntil(false)) {}

    // Hands the round to the game by event instead of through the server. The time left sets the
    // length: for 10s, elapsedTime becomes 120s - 10s = 110s. gameName stays the server's, so
    // scores land on the board that scoreOf and addRival use.
    void startGame(Milliseconds length) {
        round.gameTime = 120s;
        round.elapsedTime = round.gameTime - length;
        MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, round);
        MainUI::hide();
    }

    /// Returns the score.
    int playGame(int grabs, Milliseconds length = 10s) {
        // The grabs have to fit into the length; the time left after them runs out idle.
        startGame(length);
        for (int grab = 0; grab < grabs; ++grab)
            grabRight();
        waitForResults();
        return player().allScore();
    }

    // Enters a rival straight at the server on two boards: the round's, which decides the rank,
    // and "Hauntdash", which holds the ratings.
    void addRival(WebProbe& web, const std::string& name, int score, int rating = Rating::INITIAL) {
        const Identity rival = web.signUp(name);
        for (const auto& [board, value] : {std::pair{round.gameName, score}, {"Hauntdash", rating}}) {
            web.call("saveUserScore",
                     Value::map({{"board", board}, {"userName", Encoder::encode(name)}, {"value", value}}), rival);
        }
    }

    // The results must be showing, as the table is expected to exist once the page has turned. The
    // reference is into the screen, so don't keep it across a change of screen.
    RankTable& turnToRanking() {
        device.tap("forward_button");
        device.advance(0.5s);
        return *device.find<RankTable>();
    }

    // Leaves the results and comes back, so that they are shown anew. Tests use this to see what
    // is kept, such as the page, and what is taken up again, such as a ranking that broke off.
    void visitOptions() {
        awaitCountdown();
        device.tap("options");
        waitForScreen(MainUI::OPTIONS);
        device.pressKey(Key::Back);
        waitForScreen(MainUI::VSWORLD);
    }

    // A copy that tests may alter, as one does with the cards. startGame overwrites its times on
    // each call.
    GameConfiguration round;
};

TEST_F(VsWorldTest, TheFifthOfFiftyEarnsNinePointsOnce) {
    openSignedIn();
    const int score = playGame(3);
    // Four are ahead by a point, and the rest bring the mean down to half of Ann's score.
    WebProbe web(server);
    // Fifty scores with a mean of half of Ann's must add up to 25 times her score. For a score of
    // 10, the four leaders have 44 and Ann 10, which leaves 196 of the 250.
    int left = 20 * score - 4;
    for (int rival = 0; rival < 49; ++rival) {
        // Nobody else may reach Ann, so the remainder goes out in portions of at most score - 1.
        // With 196 to give and a score of 10, 21 rivals get 9, one gets 7 and the last 23 get
        // nothing.
        const int points = rival < 4 ? score + 1 : std::min(left, score - 1);
        left -= rival < 4 ? 0 : points;
        addRival(web, fmt::format("Ghost{}", rival), points, 1602);
    }
    // The ranking is still pending, so the rivals entered since the game ended are counted in it.
    EXPECT_TRUE(device.find("spinner"));
    awaitRanking();
    EXPECT_EQ(text("statistics.ranking"), localize("settings.vs_world.rank", 5, 50));
    EXPECT_EQ(text("statistics.rating"), "+9");
    EXPECT_EQ(ProfileUtil::getActiveProfileStatistics()["vs_world"]["bestRank"], Value(5));
    EXPECT_EQ(scoreOf(round.gameName), Value(score));
    EXPECT_FALSE(device.find<WorldCupPointsPopup>()) << "too short for the cup";

    // Rows count from zero, so fifth place is row 4.
    EXPECT_EQ(turnToRanking().list().selectedIndex(), 4);
    visitOptions();
    EXPECT_TRUE(device.find("Ghost0")) << "the page is kept";
    device.tap("back_button");
    awaitCountdown();
    EXPECT_EQ(text("statistics.ranking"), localize("settings.vs_world.rank", 5, 50));
    // The nine points are added to 1500 once. The results have been shown a second time by now,
    // and another award would have raised both the device's value and the server's.
    EXPECT_EQ(multiplayer().raiting()->value, 1509);
    EXPECT_EQ(scoreOf("Hauntdash"), Value(1509));
}

TEST_F(VsWorldTest, ARankingThatBrokeOffGoesOnAtTheNextShowing) {
    openSignedIn();
    const int score = playGame(2);
    WebProbe web(server);
    // 34 of the 39 rivals are ahead, which puts Ann 35th of 40.
    for (int rival = 1; rival <= 39; ++rival)
        addRival(web, fmt::format("Ghost{}", rival), rival <= 34 ? score + 1 : 0);
    // Leaves without waiting for the ranking, which is then completed on the way back.
    visitOptions();
    await("statistics.ranking");
    EXPECT_EQ(text("statistics.ranking"), localize("settings.vs_world.rank", 35, 40));
    EXPECT_EQ(multiplayer().raiting()->value, Rating::INITIAL);

    const RankTable& table = turnToRanking();
    // In an unbroken list from the top, index 21 would be place 22. Place 25 shows that some
    // places before it are passed over.
    EXPECT_EQ(table.ranks().at(21).rank, "25");
    EXPECT_TRUE(device.find("Ghost34") && !device.find("Ghost1"));
}

TEST_F(VsWorldTest, ARankingThatFailsEndsItsSpinners) {
    openSignedIn();
    playGame(2);
    // The spinner has to be seen before the network is cut, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(device.find("spinner"));
    setNetwork(Relay::State::Cut);
    await("the spinners to go", [this] { return !device.find("spinner"); });
    EXPECT_EQ(text("statistics.ranking"), " - ");
}

TEST_F(VsWorldTest, AChallengeLeadsHereAndTheResultCanBePassedOn) {
    const Phone phone(*this, Phone::IOS);
    ScriptedSocial& social = *phone.social;
    storeProfile();
    // The request reaches the game as a launch argument, so it has to be in place before the
    // relaunch.
    device.options().arguments = {"request_ids=" + social.addRequest("102", R"({"type": "3", "score": 1})")};
    relaunch();
    waitFor("Bob Stone scored 1. Can you beat that?");
    await("the sign-in", [] { return multiplayer().isAuthenticated(); });
    const int score = playGame(2);
    // The tweet quotes the place, so it is not offered until the ranking is in.
    EXPECT_FALSE(device.find("tweet"));
    awaitRanking();
    EXPECT_TRUE(social.stories.at(0).description.starts_with("Ann Lee won against Bob Stone"));
    EXPECT_EQ(phone.leaderboard->calls.back(), fmt::format("submit {} to HD_vs_World", score));

    device.tap("challenge");
    // A challenge passed on has the same form as the one received above, with Ann's own score in
    // it.
    EXPECT_EQ(Value::fromJson(social.sent.at(0).data), Value::map({{"type", "3"}, {"score", score}}));
    visitOptions();
    device.tap("tweet");
    EXPECT_NE(social.tweets.at(0).find(fmt::format("Score:{}.\nNo. 1 of 1.", score)), std::string::npos);
}

TEST_F(VsWorldTest, TwoPlayersShareTheRoundsBoard) {
    openSignedIn();
    startGame(5s);
    while (waitForCard())
        grab(rightFigure());
    waitFor("statistics.all_score");
    const int annsScore = std::stoi(text("statistics.all_score"));
    EXPECT_GT(annsScore, std::stoi(text("statistics.right"))) << "the chain that time cut short is paid";
    // Both boards are awaited before the device restarts, so that neither save is cut off by it.
    for (const std::string& board : {round.gameName, std::string("vs_world")})
        await(board, [&] { return scoreOf(board) == Value(annsScore); });

    // The server runs on through the restart, so Böb joins a round whose board already holds Ann's
    // score.
    device.restart();
    storeProfile("Böb");
    openSignedIn();
    playGame(1);
    awaitRanking();
    const auto ranks = turnToRanking().ranks();
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].name + ranks[0].score + ranks[1].name, fmt::format("Ann{}Böb", annsScore));
}

TEST_F(VsWorldTest, AGameOf56SecondsCountsForTheWorldCup) {
    openSignedIn();
    // 56s are enough for the cup, where the 10s game against the fifty was too short.
    const std::string score = std::to_string(playGame(2, 56s));
    await(localize("world_cup_score"));
    device.advance(1s);
    EXPECT_TRUE(device.find<WorldCupPointsPopup>()->contains(device.get(score)));
    device.pressKey(Key::Back);
    awaitCountdown();

    device.tap("cup");
    waitForScreen(MainUI::RECORDS);
    device.tap(localize("world_cup"));
    waitForScreen(MainUI::WORLD_CUP);
    await("100");
    EXPECT_EQ(device.find<RankTable>()->list().selectedIndex(), 0);
    EXPECT_FALSE(device.find("close_button"));

    device.tap(localize("events"));
    await("Marathon");
    device.advance(0.5s);
    device.tap("Marathon");
    waitForScreen(MainUI::WORLD_CUP_RESULT);
    await("100");
    EXPECT_TRUE(device.find<WorldCupTournamentResultScreen>()->contains(device.get(score)));
    EXPECT_TRUE(device.find("2020-01-01 - 2099-01-01"));

    // Back retraces the way in, one screen at a time, and the result must still be there at its
    // end.
    for (const auto screen : {MainUI::WORLD_CUP, MainUI::RECORDS, MainUI::VSWORLD}) {
        device.pressKey(Key::Back);
        waitForScreen(screen);
    }
    EXPECT_EQ(text("statistics.all_score"), score);
}

TEST_F(VsWorldTest, AShortListStartsOverAndAnIdleOrAbandonedGameSavesNothing) {
    openSignedIn();
    startGame(4s);
    // Nobody closes the menu: it has to go by itself and leave the game running.
    openCornerMenu();
    waitUntil("the menu to close", [] { return !SettingsContainer::isOpen(); });
    EXPECT_TRUE(GameRun::running());
    waitForResults();
    EXPECT_EQ(text("statistics.all_score"), "0");
    EXPECT_EQ(text("statistics.ranking") + text("statistics.right"), " -  - ");
    EXPECT_FALSE(device.find("spinner"));

    // Two cards for five grabs make the list start over: the indices expected are 0, 1, 0, 1, 0.
    round.cards.erase(round.cards.begin() + 2, round.cards.end());
    startGame(20s);
    for (int grab = 0; grab < 5; ++grab) {
        waitForCard();
        EXPECT_EQ(card(), round.cards[grab % 2]);
        grabRight();
    }
    openCornerMenu();
    device.tap("home");
    device.tap(waitFor(localize("game.popup.yes")));
    waitForViewSwitch();
    // The 20s that the abandoned round was given are over by now, yet no results may open over the
    // castle.
    device.advance(20s);
    EXPECT_FALSE(MainUI::instance().visible());
    // Null answers for both games, the idle one and the abandoned one.
    EXPECT_TRUE(scoreOf(round.gameName).isNull());
}

TEST_F(VsWorldTest, AGameInTheBackgroundEndsWithTheRound) {
    openSignedIn();
    startGame(10s);
    grabRight();
    device.minimise();
    // 12s in the background outlast the 10s round, so the game must find itself over on return and
    // still count the grab made before.
    device.advance(12s);
    device.restore();
    device.advanceFrames(2);
    EXPECT_FALSE(GameRun::running());
    waitForResults();
    EXPECT_EQ(text("statistics.right"), "1");
}

TEST_F(VsWorldTest, WithoutTheServerThereIsAMessageAndAWayHome) {
    openSignedIn();
    awaitCountdown();
    device.advance(1.5s);
    device.minimise();
    // Three seconds would change a running countdown, so an equal text shows that it rests while
    // the device is minimised.
    const std::string stopped = text("status");
    device.advance(3s);
    EXPECT_EQ(text("status"), stopped);

    server.stop();
    device.restore();
    await(localize("multiplayer.service_unavailable"));
    device.tap("home");
    waitForViewSwitch();
    EXPECT_FALSE(gameSettings().isTableActive() || MainUI::instance().visible());

    device.advance(2s);
    // A second try with the server already gone fails on entry, with a different message, and is
    // left by the Back key instead of the button.
    takeTheChimney();
    await(localize("connection.network_error"));
    device.pressKey(Key::Back);
    waitForViewSwitch();
    EXPECT_FALSE(gameSettings().isTableActive() || MainUI::instance().visible());
}

TEST_F(VsWorldTest, ANameThatIsTakenLeadsToTheNameChange) {
    // The name is given to another identity before the device first signs in with it.
    WebProbe(server).signUp("Ann");
    launchToCastle();
    takeTheChimney();
    await("the name change", [] { return MainUI::activeScreenId() == MainUI::CHANGE_PROFILE_NAME; });
}

} // namespace
} // namespace hd
