#include "game/data/CardPosition.h"

#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/OrientationController.h"
#include "platform/display/DisplayObject.h"

#include <array>

namespace hd {

namespace {

/// How far the card lies below the middle of the stage, in half card heights.
struct Drop {
    double portrait;
    double landscape;
};

constexpr std::array<Drop, SKIN_COUNT> DROPS{{
    {1.0 / 4, -1.0 / 3},  // vault
    {-1.0 / 4, -1.0 / 3}, // library
    {7.0 / 6, -1.0 / 2},  // hall
    {-1.0 / 2, -1.0 / 2}, // up-stair
}};

} // namespace

Point CardPosition::getCentrCard() {
    const Drop& drop = DROPS[static_cast<std::size_t>(globalVars().skinIndex)];
    const double halfCard = GameSettings::originalCardHeight * baseScale() / 2;
    const double dy = (OrientationController::isLandscape() ? drop.landscape : drop.portrait) * halfCard;
    return {GameSettings::stageWidth() / 2, GameSettings::stageHeight() / 2 + dy};
}

void CardPosition::setInCentr(DisplayObject& object) {
    object.setPosition(-object.width() / 2, -object.height() / 2);
}

} // namespace hd
