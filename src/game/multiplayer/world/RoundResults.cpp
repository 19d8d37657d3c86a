/*
 * Completes the record of a finished game through a chain of requests, each answer leading to the
 * next. After a wait, resume looks for the first field still empty and asks for it: the ratings,
 * then the player's rank, then the round's board, whose evaluation needs both. Progress is held in
 * the shared record alone, so a chain that was broken off goes on from its first gap. The wait,
 * the ranking requests and the world cup check share one scope and are cancelled together.
 */
#include "game/multiplayer/world/RoundResults.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/multiplayer/world/RoundRanking.h"
#include "game/multiplayer/world/WorldCup.h"
#include "game/ui/screens/data/VsWorldData.h"
#include "game/utils/Encoder.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/StatisticsSender.h"
#include "platform/core/Scheduler.h"

namespace hd {

namespace {

/// Time for the other players' scores to arrive.
constexpr Milliseconds RANKING_DELAY = 8s;

void keepBestRank(int rank) {
    Value statistics = ProfileUtil::getActiveProfileStatistics().mapAt(toString(GameMode::VsWorld));
    // The lower rank is the better one. Without a usable stored value the new rank is compared
    // with itself and kept.
    statistics.set("bestRank", std::min(rank, statistics["bestRank"].asInt(1).value_or(rank)));
}

} // namespace

void RoundResults::begin(const VsWorldStatistics& game) {
    // Comes before the record is cleared, since a late answer about the game before would
    // otherwise be written into the new one.
    stop();
    data_.clear();
    data_.playerName = multiplayer().player();
    data_.prevGameName = game.gameName;
    data_.fastest = game.fastestAns;
    data_.longest = game.longestAns;
    data_.average = game.average;
    data_.right = game.right;
    data_.wrong = game.wrong;
    data_.score = game.score;

    if (game.time >= WorldCup::SHORTEST_GAME)
        checkWorldCup();
    scheduler().after(pending_, RANKING_DELAY, [this] { resume(); });
}

void RoundResults::resume() {
    if (!data_.hasGrabs() || data_.rankListData)
        return;
    App42& backend = Multiplayer::app42();
    if (!data_.playersGlobalRating) {
        backend.getTopRankings(pending_, GameSettings::gameName, std::bind_front(&RoundResults::onRatings, this));
    } else if (!data_.rank) {
        backend.getUserRanking(pending_, data_.prevGameName, Encoder::encode(data_.playerName),
                               std::bind_front(&RoundResults::onOwnRank, this));
    } else {
        backend.getTopRankings(pending_, data_.prevGameName, std::bind_front(&RoundResults::onRoundBoard, this));
    }
}

void RoundResults::checkWorldCup() {
    WorldCup::requestCalendar(pending_, [this](const CupCalendar& calendar) {
        if (!calendar.runningAt(scheduler().date()))
            return;
        WorldCup::requestBestGame(pending_, data_.playerName, [this](const WorldCup::BestGame& best) {
            // The count may hold this very game already.
            if (best.games && *best.games <= WorldCup::COUNTED_GAMES)
                dispatchEvent(CUP_SCORE, std::max<double>(best.score.value_or(data_.score), data_.score));
        });
    });
}

void RoundResults::onRatings(const BoardAnswer& answer) {
    // The map is created even if the request failed. Empty, it still marks the step as done, so
    // the chain goes on to the rank instead of asking for the ratings again, and each player then
    // counts as unrated.
    auto& ratings = data_.playersGlobalRating.emplace();
    if (answer.ok()) {
        for (const BackendScore& entry : answer.response->scoreList)
            ratings[entry.userName] = entry.value;
    }
    resume();
}

void RoundResults::onOwnRank(const BoardAnswer& answer) {
    if (!answer.ok())
        return dispatchEvent(BROKEN_OFF);
    data_.rank = answer.response->scoreList.front().rank;
    keepBestRank(*data_.rank);
    resume();
}

void RoundResults::onRoundBoard(const BoardAnswer& answer) {
    if (!answer.ok())
        return dispatchEvent(BROKEN_OFF);
    const auto& ratings = *data_.playersGlobalRating;
    std::vector<RoundRanking::Entry> entries;
    for (const BackendScore& entry : answer.response->scoreList) {
        // Both boards carry encoded names, so the lookup uses the name as it came. Only the entry
        // is decoded, to match the plain player name that the ranking searches for.
        const auto rated = ratings.find(entry.userName);
        entries.push_back({Encoder::decode(entry.userName), entry.value, rated != ratings.end() ? rated->second : 0});
    }
    const RoundRanking ranking(std::move(entries), data_.playerName);
    // The filled list also closes the chain: a later resume returns early, so the bonus below is
    // not paid a second time.
    data_.rankListData = ranking.rows();
    data_.boardSize = ranking.size();

    const int rating = multiplayer().raiting().value_or(Rating()).value;
    data_.ratingBonus = ranking.bonus(*data_.rank, rating);
    // Outside the top block the rating and the last game's statistics stay as they are. A bonus
    // implies that the player was found on the board, so the place read below has a value.
    if (const std::optional<int> bonus = data_.ratingBonus) {
        multiplayer().setRaitingValue(rating + *bonus);
        StatisticsSender::updateLastGame("VsWorldRank", *ranking.place());
        StatisticsSender::updateLastGame("RankPointsGame", *bonus);
    }
    dispatchEvent(RANKED);
}

} // namespace hd
