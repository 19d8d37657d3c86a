/*
 * Checks rules of a match as plain calculations, without a device or a screen: who wins, what is
 * added to stored statistics, which seat a flick means, how the survival limit shrinks and how
 * long a computer thinks. The expected numbers can be worked out from the inputs given beside
 * them.
 */
#include "game/data/AIPlayerLevel.h"
#include "game/data/SurvivalClock.h"
#include "game/match/GrabInput.h"
#include "game/match/ProfileStatistics.h"
#include "game/utils/GameStatistics.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

PlayerPtr playerWith(std::string name, int score, bool enabled = true) {
    auto player = std::make_shared<PlayerData>(std::move(name));
    player->setScore(score);
    player->setEnabled(enabled);
    return player;
}

TEST(MatchRules, TheWinnerIsStillInHasMostCardsAndWasQuickest) {
    // Cy has the most cards but is no longer enabled, so the choice is between Ann and Bo.
    const PlayerList players{playerWith("Ann", 5), playerWith("Bo", 5), playerWith("Cy", 9, false)};
    GameStatistics statistics(players);
    EXPECT_EQ(getWinner(players, statistics).name, "Bo") << "of equals, the later";
    statistics.giveAnswer("Ann", true, 800ms);
    statistics.giveAnswer("Ann", false, 5s);
    statistics.giveAnswer("Bo", true, 900ms);
    // Ann's average is 2.9 s against Bo's 0.9 s, yet she wins, as her quickest answer took 0.8 s.
    EXPECT_EQ(getWinner(players, statistics).name, "Ann");
}

TEST(MatchRules, StatisticsAddUpOverGamesAndKeepKeysTheyDoNotKnow) {
    // A count that is not a number is taken as zero, so two games bring it to 2.
    Value stored = Value::map({{"scored_book", 3}, {"gamesCnt", "garbled"}});
    GameStatistics game({playerWith("Ann", 4)});
    addGameToStatistics(stored, GameMode::Survival, game, "Ann", true);
    // Without an answer the fastest time is infinity, which any real time then undercuts.
    EXPECT_EQ(stored["Survival"]["fastestAns"].asNumber(), std::numeric_limits<double>::infinity());

    game.giveAnswer("Ann", true, 501ms);
    game.giveAnswer("Ann", false, 2s);
    // The mean of 0.501 s and 2 s is 1.2505 s; the half millisecond is dropped.
    EXPECT_EQ(game.getAverageAnswerTime("Ann"), 1.25);
    // HotseatOnline is filed under Hotseat. The totals at the top take in both games, of which one
    // counts as won.
    addGameToStatistics(stored, GameMode::HotseatOnline, game, "Ann", true);
    EXPECT_EQ(stored["gamesCnt"].asInt(), 2);
    EXPECT_EQ(stored["wins"].asInt(), 1);
    EXPECT_EQ(stored["fastestAns"].asNumber(), 0.501);
    EXPECT_EQ(stored["Hotseat"]["longestAns"].asNumber(), 2);
    EXPECT_EQ(stored["scored_book"].asInt(), 3);
}

TEST(MatchRules, AFlickGoesToTheSeatNearestInAngle) {
    // The first seat lies at about -179.4 degrees and the first flick at 178.1, which is 2.5
    // degrees apart across the seam. The second flick, at 46 degrees, is nearer to 90 than to 0.
    const std::vector<Point> seats{{-100, -1}, {100, 0}, {0, 500}};
    EXPECT_EQ(GrabInput::seatAimedAt({}, {-30, 1}, seats), 0U) << "across the seam of the angles";
    EXPECT_EQ(GrabInput::seatAimedAt({}, {29, 30}, seats), 2U) << "distance does not count";
    EXPECT_EQ(GrabInput::seatAimedAt({}, {30, 30}, seats), 1U) << "a tie goes to the earlier";
}

TEST(MatchRules, TheSurvivalLimitFollowsItsSchedule) {
    Milliseconds limit = 9000ms;
    // Steps of 2 s, then 1 s, then half a second, down to 1 s, where the limit stays.
    for (const int expected : {7000, 5000, 4000, 3000, 2000, 1500, 1000, 1000})
        EXPECT_EQ((limit = SurvivalClock::nextLimit(limit)).count(), expected);
}

TEST(MatchRules, ComputersThinkAroundTheirMeanAndWithinTheirRange) {
    const CardData complex(FigureType::GHOST, FigureColor::BLUE, FigureType::MOUSE, FigureColor::RED);
    const AIPlayerLevel& light = AIPlayerLevel::getLevelSettingsByLevel(AIPlayerLevel::LIGHT);
    // A fixed seed makes the draws the same in each run.
    Random random(1);
    Seconds total{};
    for (int draw = 0; draw < 2000; ++draw) {
        const Seconds time = light.getAnswerTime(random, complex);
        // The bounds lie 6.62 s to either side of the mean of 9 s.
        ASSERT_TRUE(time > 2.38s && time < 15.62s) << time.count();
        total += time;
    }
    EXPECT_NEAR(total.count() / 2000, 9, 0.2);
}

} // namespace
} // namespace hd
