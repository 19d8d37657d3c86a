/*
 * Lays out alternating footprints from the bottom up, shrinks the whole trail to suit its length
 * and keeps it on the card's centre.
 */
#include "views/game_view/FootTrail.h"

#include "event/GameActions.h"
#include "game/data/CardPosition.h"
#include "game/data/GameSettings.h"
#include "views/game_view/BackFoot.h"

namespace hd {
namespace {

constexpr double STRIDE = 100;
/// A longer trail is smaller by this much for each step, and so stays on the card.
constexpr double SHRINK_PER_STEP = 0.068;

} // namespace

FootTrail::FootTrail(int steps) {
    setTouchable(false);
    for (int step = 0; step < steps; ++step) {
        auto& foot = add<BackFoot>(step % 2 == 0, step);
        // Three steps at base scale 1 stand at y = 300, 200 and 100.
        foot.setY(STRIDE * baseScale() * (steps - step));
        feet_.emplace_back(foot);
    }
    alignPivot();
    // Five steps give 1 - 0.34 = 0.66. The count has to stay below 15 for the scale to be
    // positive.
    setScale(1 - SHRINK_PER_STEP * steps);
    place();
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, &FootTrail::place);
}

void FootTrail::fadeStep(int step, std::function<void()> onFaded) {
    // A negative step becomes a huge index and fails the bounds check.
    const auto index = static_cast<std::size_t>(step);
    if (index < feet_.size() && feet_[index])
        feet_[index]->startHide(std::move(onFaded));
}

void FootTrail::place() {
    setPosition(CardPosition::getCentrCard());
}

} // namespace hd
