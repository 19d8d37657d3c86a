/*
 * Holds a player's state and tells listeners of changes; ids are counted up and not reused within
 * a run.
 */
#include "game/data/PlayerData.h"

#include <fmt/format.h>

#include <algorithm>

namespace hd {

namespace {
int playersMade = 0;
}

PlayerData::PlayerData(std::string playerName, bool online)
    : name(std::move(playerName)), id_(playersMade++), online_(online) {
    // Tests the member, because the parameter has been moved from.
    if (name.empty())
        name = fmt::format("NoName {}", id_);
}

int PlayerData::getNewScore(int score, bool correct, int weight) {
    // The weight counts only for a right grab: 5 cards and weight 3 make 8, while a wrong grab at
    // 0 stays at 0.
    return correct ? score + weight : std::max(score - 1, 0);
}

void PlayerData::setScore(int score) {
    score_ = score;
    dispatchEvent(VIEW_SCORE, score);
}

void PlayerData::setBonus(int bonus) {
    bonus_ = bonus;
    dispatchEvent(VIEW_BONUS, bonus);
}

void PlayerData::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        dispatchEvent(UPDATE_AVATAR);
}

std::string PlayerData::toString() const {
    return fmt::format("({}, {})", name, score_);
}

} // namespace hd
