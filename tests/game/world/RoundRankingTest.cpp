/*
 * Checks the ranking shown after a shared round and the reading of that round from the server's
 * reply. The ranking tests build a board of a given size with one player at a given place, then
 * compare the listed ranks and the bonus with worked values. The last test starts from one good
 * JSON reply and breaks it in one place at a time, expecting no round at all from each broken
 * copy.
 */
#include "game/multiplayer/world/RoundRanking.h"

#include "game/multiplayer/world/RoundCycle.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

/// A board on which Ann has `score` at `place`, and the others share what gives that mean.
RoundRanking board(int size, int place, int score = 1, int meanScore = 1, double rating = 0) {
    std::vector<RoundRanking::Entry> entries(size, {"Other", 0, rating});
    // The last entry carries the whole remainder, so size 50, score 40 and mean 20 leave it 960.
    // When Ann herself is placed last, she replaces that entry and the remainder goes with her.
    entries.back().score = meanScore * size - score;
    if (place > 0)
        entries[place - 1] = {"Ann", score, rating};
    return {std::move(entries), "Ann"};
}

/// The ranks of the list as runs: "1-20 ... 40-59".
std::string outline(const std::vector<RankData>& rows) {
    std::string text = rows.front().rank;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        // A row that cannot be selected marks a gap: the row before it closes a run and the row
        // after it opens the next. A gap must therefore have rows on both sides, and at() throws
        // if it comes last.
        if (!rows[row].isSelectable)
            text += "-" + rows[row - 1].rank + " " + rows[row].name + " " + rows.at(row + 1).rank;
    }
    return text + "-" + rows.back().rank;
}

TEST(RoundRanking, ListsTheTopBlockAndThePlayersNeighbours) {
    // The top block is 20 rows or a tenth of the board, rounded up, if that is more: 250 gives 25,
    // and 201 gives 21. Around place 50 the list runs from ten places above to nine below; around
    // place 23 it is cut to 21-30, so that no rank appears twice.
    const std::tuple<int, int, std::string_view> cases[] = {
        {7, 7, "1-7"},    {30, 20, "1-20"}, {30, 21, "1-20 ... 21-30"}, {30, 23, "1-20 ... 21-30"},
        {100, 0, "1-20"}, {250, 1, "1-25"}, {201, 21, "1-21"},          {100, 50, "1-20 ... 40-59"}};
    for (const auto& [size, place, expected] : cases)
        EXPECT_EQ(outline(board(size, place).rows()), expected) << place << " of " << size;
}

TEST(RoundRanking, PaysABonusInTheTopBlockOnly) {
    EXPECT_EQ(board(50, 5, 40, 20, 1600).bonus(5, 1500), 9);
    EXPECT_EQ(board(30, 1, 100, 10, 2000).bonus(1, 1000), 300);
    EXPECT_EQ(board(1, 1, 7, 7).bonus(1, 1500), 1);
    EXPECT_EQ(board(2, 1, 30, 20, 100).bonus(1, 1500), 3) << "the mean rating is at least 1500, and 2.5 rounds up";
    EXPECT_EQ(board(205, 1, 10, 1).bonus(1, 1500), 205) << "the formula takes the block of 20.5 as it is";
    // With nothing scored by anyone the mean is zero, and the bonus must still be a plain 0.
    EXPECT_EQ(board(3, 1, 0, 0).bonus(1, 1500), 0);
    // Place 21 is the first one below a block of 20. No bonus is an empty result, distinct from
    // the bonus of 0 above.
    EXPECT_EQ(board(30, 21).bonus(21, 1500), std::nullopt);
    EXPECT_EQ(board(30, 0).bonus(1, 1500), std::nullopt);
}

TEST(RoundCycle, TakesOnlyAWholeRoundWithSoundCards) {
    const Value reply = *Value::fromJson(
        R"({"game": {"gameName": "r", "gameTime": 120, "pauseTime": 30, "elapsedTime": 47.5, "cards": ["3,0;1,4"]}})");
    const GameConfiguration round = readRound(reply).value();
    EXPECT_EQ(round.gameTime - round.elapsedTime, 72'500ms);
    EXPECT_EQ(round.cards.at(0).correctFigure(), FigureType::CHAIR);

    // One unusable card spoils the round even beside a good one, and so does a number that is
    // finite but far too large for a time.
    const std::pair<std::string_view, Value> faults[] = {{"gameName", nullptr},
                                                         {"gameTime", "soon"},
                                                         {"pauseTime", nullptr},
                                                         {"elapsedTime", 1e300},
                                                         {"cards", Value::list()},
                                                         {"cards", Value::list({"3,0;1,4", "3,0;1,5"})},
                                                         {"cards", Value::list({"3,0;1,4", 7})}};
    for (const auto& [key, value] : faults) {
        // Each fault goes into a fresh clone, so that a rejection can be put down to that fault
        // alone.
        Value broken = reply.clone();
        broken.mapAt("game").set(key, value);
        EXPECT_FALSE(readRound(broken)) << broken.toJson();
    }
}

} // namespace
} // namespace hd
