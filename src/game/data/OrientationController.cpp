/*
 * Keeps the figure scales in step with the shape of the stage, once at construction and again on
 * resizes, and then asks for a new layout.
 */
#include "game/data/OrientationController.h"

#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/utils/AppsUtil.h"
#include "platform/display/Stage.h"

namespace hd {

namespace {
constexpr double FIGURE_ON_SEAT = 0.4;
}

OrientationController::OrientationController() {
    Stage::instance().addEventListener(Stage::RESIZE, this, &OrientationController::onResize);
    setOrientationScaleFactors();
}

Orientation OrientationController::orientationType() {
    return GameSettings::stageWidth() > GameSettings::stageHeight() ? Orientation::Landscape : Orientation::Portrait;
}

void OrientationController::setOrientationScaleFactors() {
    GameSettings& settings = gameSettings();
    // Has to come before the division below, since the factor starts at 1. Landscape gives 0.4,
    // portrait 0.4 / 1.1, about 0.36.
    settings.setFigureOrientationScaleFactor();
    settings.figureOnAvatarScale = FIGURE_ON_SEAT / (isLandscape() ? 1 : settings.figureOrientationScaleFactor);
}

void OrientationController::onResize() {
    // These devices report passing sizes while they start.
    if ((AppsUtil::isAndroid() || AppsUtil::isAmazon()) && !globalVars().gameNameAnimationStarted)
        return;
    // The scales are renewed before the layout actions go out, so that their handlers work with
    // the new values.
    setOrientationScaleFactors();
    GameActions::dispatchGameAction(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, LayoutCause::Resize);
    GameActions::dispatchGameAction(GameActionsEvents::SET_PLAYERS_POSITIONS);
}

} // namespace hd
