/*
 * Picks the winner of a game and adds one player's results to the stored profile statistics.
 * addGameToStatistics records the game twice, under its mode and in the overall record, both
 * through addGame.
 */
#include "game/match/ProfileStatistics.h"

#include "game/utils/GameStatistics.h"

#include <algorithm>

namespace hd {

namespace {

void addTo(Value& record, std::string_view key, int amount) {
    constexpr int LARGEST = 1'000'000'000;
    record.set(key, record[key].asInt(0, LARGEST).value_or(0) + amount);
}

// Without a value for won, the wins are left untouched; a lost game adds 0.
void addGame(Value record, const GameStatistics& game, const std::string& name, std::optional<bool> won) {
    const StatisticResult result = game.getGameResult(name);
    addTo(record, "gamesCnt", 1);
    addTo(record, "rightAns", result.right);
    addTo(record, "wrongAns", result.wrong);
    if (won)
        addTo(record, "wins", *won ? 1 : 0);
    record.set("maxScore", std::max(record["maxScore"].asInt().value_or(0), result.allScore));
    // The fallback is this game's own time, as 0 would stay the minimum for good. A first game of
    // 1.8 gives 1.8, and a later 2.4 leaves it there.
    record.set("fastestAns", std::min(record["fastestAns"].asNumber().value_or(result.fastestAns), result.fastestAns));
    record.set("longestAns", std::max(record["longestAns"].asNumber().value_or(0), result.longestAns));
    Value grabs = record.listAt("grabsTime");
    for (const auto& [time, isRight] : game.getGrabsTime(name))
        grabs.push(Value::map({{"time", time.count()}, {"isRight", isRight}}));
}

} // namespace

// Compares score first, then the negated answer time, so less time ranks higher: at 5 points each,
// 9 beats 12 because -9 is greater than -12. On a full tie the later player wins. Disabled players
// are passed over unless nobody is enabled, when the first is returned. The list must not be
// empty.
const PlayerData& getWinner(const PlayerList& players, const GameStatistics& statistics) {
    const auto standing = [&](const PlayerData& player) {
        return std::pair(player.score(), -statistics.getRightGrabAnswerTimeSum(player.name));
    };
    const PlayerData* winner = players.front().get();
    for (const PlayerPtr& player : players)
        if (player->enabled() && (!winner->enabled() || standing(*player) >= standing(*winner)))
            winner = player.get();
    return *winner;
}

void addGameToStatistics(Value profileStatistics, GameMode mode, const GameStatistics& game, const std::string& name,
                         bool won) {
    const GameMode counted = mode == GameMode::HotseatOnline ? GameMode::Hotseat : mode;
    // Wins are counted for Hotseat, local or online, so the overall record's wins come from those
    // games alone.
    const auto contested = counted == GameMode::Hotseat ? std::optional(won) : std::nullopt;
    addGame(profileStatistics.mapAt(toString(counted)), game, name, contested);
    addGame(profileStatistics, game, name, contested);
}

} // namespace hd
