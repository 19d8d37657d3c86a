/*
 * Gathers one game's grabs, cards and scores under each player's name and turns them into figures
 * when asked. Nothing is summed as grabs arrive: a query walks the player's list again through one
 * shared tally. Beside the records run two measures of time, the dates at which the game began and
 * ended and a clock that runs just within rounds. `start` opens a round and `stop` closes it, and
 * `resume` depends on that state.
 */
#include "game/utils/GameStatistics.h"

#include "platform/core/Scheduler.h"

#include <algorithm>

namespace hd {

GameStatistics::GameStatistics(const PlayerList& players) {
    for (const PlayerPtr& player : players)
        records_[player->name] = {.cards = player->score(), .allScore = player->allScore()};
}

void GameStatistics::renamePlayer(const std::string& from, const std::string& to) {
    // The record moves whole and replaces one already kept under `to`. An unknown `from` changes
    // nothing.
    if (auto record = records_.extract(from))
        records_[to] = std::move(record.mapped());
}

void GameStatistics::giveAnswer(const std::string& name, bool correct, Milliseconds time) {
    records_[name].grabs.push_back({time, correct});
}

// A game that goes on after its offer to continue begins that much later, so that its span leaves the offer out.
void GameStatistics::start() {
    const Date now = scheduler().date();
    // If play ended at 100 s and the next card comes at 130 s, the start moves on by 30 s. The
    // flag is spent here, so later rounds leave the start alone.
    if (!startTime_)
        startTime_ = now;
    else if (std::exchange(goesOn_, false))
        *startTime_ += now - endTime_;
    inRound_ = true;
    playTime_.startClock();
}

// The game's play ends with its last round: what follows, such as the offer to continue, is no time of play.
void GameStatistics::stop() {
    // A further stop after the last round keeps the end as it was. Before any start it sets an
    // end, which then serves as the start too.
    if (inRound_ || !startTime_)
        endTime_ = scheduler().date();
    inRound_ = false;
    playTime_.pauseClock();
}

void GameStatistics::resume() {
    if (inRound_)
        playTime_.resumeClock();
}

double GameStatistics::getElapsedTime() const {
    // Whole units of 10 ms are counted first: 12,345 ms gives 1234, then 12.34.
    return static_cast<double>(playTime_.passedTime() / 10ms) / 100;
}

const GameStatistics::Record& GameStatistics::recordOf(const std::string& name) const {
    static const Record nothing;
    const auto found = records_.find(name);
    return found == records_.end() ? nothing : found->second;
}

GameStatistics::Tally GameStatistics::tally(const std::string& name, std::optional<bool> isRight) const {
    Tally total;
    for (const GrabTime& grab : getGrabsTime(name)) {
        if (isRight && grab.isRight != *isRight)
            continue;
        ++total.count;
        total.sum += grab.time;
        total.fastest = std::min(total.fastest, Seconds(grab.time).count());
        total.longest = std::max(total.longest, Seconds(grab.time).count());
    }
    return total;
}

double GameStatistics::Tally::average() const {
    // The division is in whole milliseconds: 1000 ms over 3 grabs gives 0.333.
    return count == 0 ? 0 : Seconds(sum / count).count();
}

StatisticResult GameStatistics::getGameResult(const std::string& name) const {
    return {.cards = getCards(name),
            .allScore = getAllScore(name),
            .averageAnswerTime = getAverageAnswerTime(name),
            .averageWrongAnswerTime = getAverageWrongAnswerTime(name),
            .averageRightAnswerTime = getAverageRightAnswerTime(name),
            .elapsedTime = getElapsedTime(),
            .longestAns = getLongestAns(name),
            .fastestAns = getFastestAns(name),
            .wrong = getWrong(name),
            .right = getRight(name),
            .startTime = startTime_.value_or(endTime_),
            .endTime = endTime_};
}

} // namespace hd
