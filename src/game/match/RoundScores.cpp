/*
 * Keeps one round's score changes in the order of the grabs, and takes them back or applies them
 * again on the players when the round is undone or redone.
 */
#include "game/match/RoundScores.h"

#include <algorithm>

namespace hd {

void RoundScores::apply(const PlayerPtr& player, int change) {
    // Recorded even when the change is 0, because hasGrabbed goes by the entry and not by its
    // amount.
    entries_.push_back({player, change});
    if (change != 0)
        player->setScore(player->score() + change);
}

bool RoundScores::hasGrabbed(const PlayerData& player) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.player.get() == &player; });
}

int RoundScores::changeOf(const PlayerData& player) const {
    for (const Entry& entry : entries_)
        if (entry.player.get() == &player)
            return entry.change;
    return 0;
}

std::vector<int> RoundScores::changes() const {
    std::vector<int> all;
    for (const Entry& entry : entries_)
        all.push_back(entry.change);
    return all;
}

void RoundScores::setUndone(bool undone, bool knockout) {
    // Asking twice for the same state must not move the scores twice.
    if (std::exchange(undone_, undone) == undone)
        return;
    for (const auto& [player, change] : entries_) {
        if (knockout && change < 0)
            player->setEnabled(undone);
        else
            player->setScore(player->score() + (undone ? -change : change));
    }
}

} // namespace hd
