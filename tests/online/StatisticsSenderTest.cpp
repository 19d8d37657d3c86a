/*
 * Follows finished games from the result event through the sender's queue to the server's count.
 * finishWorldGame() puts a game in, queued() reads what still waits to be sent, and bestGame()
 * asks the server what it has counted, so a test can catch a game that is lost, sent twice or
 * changed on the way. The queue is stored with the device, which lets it outlast a restart.
 */
#include "game/utils/StatisticsSender.h"

#include "event/GameActions.h"
#include "game/data/GameResult.h"
#include "game/data/GameSettings.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "game/utils/StatisticsRecords.h"
#include "support/online/OnlineFixture.h"

namespace hd {
namespace {

class StatisticsSenderTest : public OnlineFixture {
protected:
    StatisticsSenderTest() : OnlineFixture({.chat = false}) {
        // The server counts a game by its date.
        device.quit();
        // Set between quit() and restart(), so that the game starts with the real date, which the
        // calendar's range below covers.
        device.options().date = std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
        device.restart();
        server.configure("calendar.json",
                         R"([{"PID": "all", "Cat": "Open", "StartDate": "2020-01-01", "EndDate": "2999-01-01"}])");
        storeProfile("Ann", Value::map({{"onlineId", ann.onlineId}}));
    }

    // The named player meets a computer of level 3 and an online player. Without a grab the
    // fastest answer is infinity, which the record turns into null.
    static GameResult resultOf(const std::string& name, int points, int grabs = 0) {
        const Date now = scheduler().date();
        GameOverPlayerData own{{.name = name},
                               {.allScore = points,
                                .fastestAns = grabs > 0 ? 1 : std::numeric_limits<double>::infinity(),
                                .right = grabs,
                                .startTime = now - 60s,
                                .endTime = now}};
        return {{own, {{.name = "Bot", .aiLevel = 3}}, {{.name = "Far", .isOnlinePlayer = true}}}, own.data};
    }

    static void finishWorldGame(int points, int grabs = 1) {
        gameSettings().setGameMode(GameMode::VsWorld);
        GameActions::dispatchGameAction(GameActionsEvents::GAME_RESULT_UPDATED, resultOf("Ann", points, grabs));
    }

    static Value queued(std::string_view queue = "gamesToSend") {
        // Without this, the database could lag behind the queue that the sender holds.
        StatisticsSender::save();
        return DB::getObject(queue);
    }

    UrlVariables bestGame() {
        // The optional tells "no answer yet" from a failed request, which also calls back, with
        // empty variables.
        std::optional<UrlVariables> reply;
        AppsUtil::serverRequest(*this, "/not/bestgame.php", {{"Nick", "Ann"}},
                                [&](const auto& given) { reply = given; });
        await("the script", [&] { return reply.has_value(); });
        return *reply;
    }

    // Signed up by its initializer, which runs before the constructor's body, where the profile
    // takes its onlineId.
    Identity ann = WebProbe(server).signUp("Ann");
};

TEST_F(StatisticsSenderTest, AFailedUploadSurvivesARestartAndOnlyWhatWasSentLeavesTheQueue) {
    setNetwork(Relay::State::Cut);
    launchToCastle();
    finishWorldGame(12);
    EXPECT_TRUE(bestGame().empty());

    device.restart();
    setNetwork(Relay::State::Stalled);
    launch();
    finishWorldGame(30);
    // The 12-point game stays queued until its upload over the stalled line succeeds, and the
    // 30-point game joins behind it.
    ASSERT_EQ(queued().size(), 2u);
    setNetwork(Relay::State::Up);
    await("the upload", [] { return queued().size() < 2; });
    // Only the 30-point game is left, so the rank goes to it. The server, asked last, knows the 12
    // alone.
    StatisticsSender::updateLastGame("VsWorldRank", 4);
    EXPECT_EQ(queued().at(0)["Points"], Value(30));
    EXPECT_EQ(queued().at(0)["VsWorldRank"], Value(4));
    EXPECT_EQ(bestGame(), (UrlVariables{{"Games", "1"}, {"Score", "12"}}));
}

TEST_F(StatisticsSenderTest, AnUploadThatSucceedsAsTheGameClosesIsNotSentAgain) {
    launch();
    await("the device's first upload", [] { return DB::getObject("skipDeviceInfo").asBool().value_or(false); });
    gameSettings().setGameMode(GameMode::Survival);
    GameActions::dispatchGameAction(GameActionsEvents::GAME_RESULT_UPDATED, resultOf("Ann", 7));
    ASSERT_EQ(queued().size(), 1u);

    device.quit();
    const Value stored = ValueFolder(device.dataDirectory()).read("gamesToSend");
    // The type is checked as well, since a null would not show that an empty queue was written.
    EXPECT_TRUE(stored.isList() && stored.size() == 0) << stored.toJson();
}

TEST_F(StatisticsSenderTest, ARankThatComesAfterTheUploadIsSentAfterItAndTheGameCountsOnce) {
    launch();
    StatisticsSender::updateLastGame("VsWorldRank", 1);
    EXPECT_EQ(queued().size(), 0u);

    finishWorldGame(12);
    await("the upload", [] {
        StatisticsSender::send();
        return queued().size() == 0;
    });
    // The sent game returns to the queue to carry its rank, and the second field joins the same
    // entry. The server still counts one game with 12 points.
    StatisticsSender::updateLastGame("VsWorldRank", 4);
    StatisticsSender::updateLastGame("RankPointsGame", 9);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued().at(0)["VsWorldRank"], Value(4));
    EXPECT_EQ(queued().at(0)["RankPointsGame"], Value(9));

    StatisticsSender::send();
    await("the second upload", [] { return queued().size() == 0; });
    EXPECT_EQ(bestGame(), (UrlVariables{{"Games", "1"}, {"Score", "12"}}));
}

TEST_F(StatisticsSenderTest, AWorldGameWithoutAGrabIsSentButTakesNoneOfTheCountedGames) {
    launch();
    // Three games of 0 points without a grab, then one of 7 points with a grab: four are uploaded
    // and one is counted.
    for (const int grabs : {0, 0, 0, 1}) {
        finishWorldGame(grabs * 7, grabs);
        await("the upload", [] {
            StatisticsSender::send();
            return queued().size() == 0;
        });
    }
    EXPECT_EQ(bestGame(), (UrlVariables{{"Games", "1"}, {"Score", "7"}}));
}

TEST_F(StatisticsSenderTest, RecordsCountThePlayersAndHoldNoSecret) {
    launch();
    gameSettings().setGameMode(GameMode::VsWorld);
    const Value own = StatisticsRecords::game(resultOf("Ann", 5), {.latitude = 1.5});
    const Value::Map expected{{"Nick", "Ann"},    {"GameMode", 2},      {"Players", 3},    {"Online", 1},
                              {"Local", 0},       {"Grumpy", 1},        {"Naive", 0},      {"Points", 5},
                              {"VsWorldRank", 0}, {"Fastest", nullptr}, {"Latitude", 1.5}, {"Speed", nullptr},
                              {"Language", "en"}};
    // contains() is asked too, as an absent key could pass for an expected null. Fields not listed
    // are not checked.
    for (const auto& [key, value] : expected)
        EXPECT_TRUE(own.contains(key) && own[key] == value) << key;

    // The active profile is Ann, so a result for Bob yields no points of hers, and Bob counts as a
    // local player, where Ann herself gave 0.
    const Value others = StatisticsRecords::game(resultOf("Bob", 5), {});
    EXPECT_TRUE(others["Points"].isNull() && others["StartTime"].isNull());
    EXPECT_EQ(others["Local"], Value(1));

    StatisticsSender::updateError("Refused " + ann.onlineId + " and " + build.makerPassword);
    EXPECT_EQ(queued("errors").at(0)["Message"], Value("Refused *** and ***"));
}

} // namespace
} // namespace hd
