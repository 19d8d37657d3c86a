/*
 * Collects one entry per player for each figure and decides the figure when there are as many
 * entries as players. Grabs made on this device enter through `playerAction`, those made elsewhere
 * through `record`. Both can lead to `answer`, which speaks once for the players of this device
 * and sends each of their entries on. `reset` clears the round, and `start` runs the clock by
 * which local grabs are dated.
 */
#include "game/multiplayer/Synchronizer.h"

#include "game/data/GameSettings.h"
#include "platform/core/Scheduler.h"

#include <algorithm>

namespace hd {

Synchronizer::Synchronizer(const PlayerList& players, std::function<void(const PlayerAction&)> send)
    : players_(players), send_(std::move(send)) {}

void Synchronizer::reset() {
    concessions_.cancel();
    contests_ = {};
    closed_ = false;
    clock_.resetClock();
}

void Synchronizer::playerAction(const std::string& player, FigureType figure, Milliseconds swipeTime) {
    // Dates the grab by the start of its swipe: at 900 ms, a swipe of 150 ms gives 750 ms. A swipe
    // longer than the clock has run gives 0.
    answer(figure, std::max(0ms, clock_.passedTime() - swipeTime), player);
}

void Synchronizer::record(const PlayerAction& action) {
    const FigureType figure = action.figure;
    const PlayerData* player = playerNamed(action.player);
    // The entry is made last in this test, so unknown names and players of this device add
    // nothing. A second entry by the same player is refused, and the first stands.
    if (!player || !player->isOnlinePlayer() || !contests_[figure.order].entries.emplace(action.player, action).second)
        return;
    // The card turned later here than there: the players of this device get their time to beat the claim.
    const Milliseconds wait = action.time - allowedTime();
    if (closed_ || (action.pick && wait <= 0ms))
        answer(figure, action.time);
    else if (action.pick)
        scheduler().after(concessions_, wait, [this, figure] { answer(figure, allowedTime()); });
    // Needed even if this device has answered already, since the entry just recorded may be the
    // last one missing.
    resolveIfComplete(figure);
}

void Synchronizer::closeRound() {
    closed_ = true;
    for (const FigureType figure : FigureType::TYPES)
        if (!contests_[figure.order].entries.empty())
            answer(figure, allowedTime());
}

bool Synchronizer::isSettled() const {
    return std::ranges::all_of(contests_, [](const Contest& each) { return each.resolved || each.entries.empty(); });
}

void Synchronizer::updateFiguresInteractions() {
    // `players_` must have lost the leavers before this call. With three players and two entries,
    // the departure of the third completes the figure.
    for (Contest& contest : contests_)
        std::erase_if(contest.entries, [this](const auto& entry) { return !playerNamed(entry.first); });
    for (const FigureType figure : FigureType::TYPES)
        resolveIfComplete(figure);
}

const PlayerData* Synchronizer::playerNamed(const std::string& name) const {
    const auto player = std::ranges::find(players_, name, &PlayerData::name);
    return player != players_.end() ? player->get() : nullptr;
}

Milliseconds Synchronizer::allowedTime() const {
    return clock_.passedTime() + GameSettings::maxSwipeTime;
}

void Synchronizer::answer(FigureType figure, Milliseconds time, const std::string& claimant) {
    Contest& contest = contests_[figure.order];
    // The first answer is final: a delayed concession does nothing after a claim from here, and a
    // claim after a concession is dropped.
    if (std::exchange(contest.answered, true))
        return;
    const auto enter = [&](const PlayerAction& action) {
        contest.entries.emplace(action.player, action);
        send_(action);
    };
    for (const PlayerPtr& player : players_)
        if (!player->isOnlinePlayer() && player->name != claimant)
            enter({false, player->name, figure, time});
    if (!claimant.empty())
        enter({true, claimant, figure, time});
    resolveIfComplete(figure);
}

void Synchronizer::resolveIfComplete(FigureType figure) {
    Contest& contest = contests_[figure.order];
    // The count is tested first, so that an incomplete figure is not marked as resolved. The mark
    // keeps a later call from deciding the figure twice.
    if (contest.entries.size() != players_.size() || std::exchange(contest.resolved, true))
        return;
    // The entries stand in the order of the names, so the first of equal times is the same everywhere.
    std::optional<ResolvedClaim> winner;
    // Claims at 800, 750 and 750 ms go to the first of the two at 750. Concessions are passed
    // over, whatever their time.
    for (const auto& [name, entry] : contest.entries)
        if (entry.pick && (!winner || entry.time < winner->time))
            winner = {name, entry.time, figure};
    winner ? dispatchEvent(MultiplayerEvent::PLAYER_ANSWERED, *winner) : dispatchEvent(FIGURE_ABANDONED, figure);
}

} // namespace hd
