/*
 * Draws the bonus window as a ring and counter in one shrinking container, with the fire-flies
 * outside it so that they keep their size. The caller sets the state through `showRest` or
 * `showWindow` and turns the ring once a frame.
 */
#include "views/game_view/BonusRing.h"

#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "platform/ui/Label.h"

namespace hd {

namespace {
constexpr double SHARE_OF_DIAL = 0.8;
constexpr double TURN_PER_FRAME = 0.1; ///< radians at rest, and as much again at the end of a window
constexpr double COUNTER_TOP = -50;
constexpr double COUNTER_ALPHA = 0.8;
constexpr double FIRE_FLIES_FPS = 24;
} // namespace

BonusRing::BonusRing()
    : container_(add<Sprite>()), ring_(container_.add<Image>(Assets::getReturnTexturFromAtlas(Assets::BONUS_TIMER))),
      counter_(container_.add<Label>("", MainTheme::LABEL_POINTS_ON_BONUS)),
      fireFlies_(add<MovieClip>(Assets::getReturnTexturesFromAtlas(Assets::FIRE_FLYS), FIRE_FLIES_FPS)) {
    ring_.alignPivot();
    fireFlies_.alignPivot();
    counter_.setWidth(ring_.width());
    counter_.setPosition(-ring_.width() / 2, COUNTER_TOP * baseScale());
    counter_.setAlpha(COUNTER_ALPHA);
    showRest();
}

void BonusRing::showRest() {
    shrinkBy(0);
    ring_.setRotation(TURN_PER_FRAME);
    counter_.setVisible(false);
    fireFlies_.stop();
    fireFlies_.setVisible(false);
}

void BonusRing::showWindow(int bonus, double spent) {
    shrinkBy(spent);
    counter_.setText(std::to_string(bonus));
    // A window can be open before any bonus has been earned; no 0 is shown then.
    counter_.setVisible(bonus != 0);
    fireFlies_.setScale(globalVars().BTScale);
    fireFlies_.setVisible(true);
    fireFlies_.play();
}

// With a quarter spent and a `BTScale` of 1, the scale is 0.75 * 0.8 = 0.6 and each turn 0.1 +
// 0.025 radians. At 1 the ring has shrunk to nothing.
void BonusRing::shrinkBy(double spent) {
    container_.setScale((1 - spent) * globalVars().BTScale * SHARE_OF_DIAL);
    speedUp_ = spent * TURN_PER_FRAME;
}

void BonusRing::turn() {
    ring_.setRotation(ring_.rotation() + TURN_PER_FRAME + speedUp_);
}

} // namespace hd
