/*
 * Derives the art's scales from the stage's longer side, and recomputes the seats from each
 * player's deck index whenever SET_PLAYERS_POSITIONS arrives.
 */
#include "game/LayoutController.h"

#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/InitializationAtlases.h"
#include "game/data/PlayersPositionsCommander.h"
#include "views/GameView.h"
#include "views/game_view/AnimatedFiguresContainer.h"

namespace hd {

LayoutController::LayoutController(GameView& view) : view_(view) {
    GameActions::addEventListener(GameActionsEvents::SET_PLAYERS_POSITIONS, this,
                                  &LayoutController::setPlayerPositions);
}

void LayoutController::setBaseScale(Size stage) {
    using Atlases = InitializationAtlases;
    const double longerSide = std::max(stage.width, stage.height);
    // The limit is inclusive: a longer side equal to SMALL_ATLASES takes the small set, with an
    // atlasScaleFactor of 1. The set has to be chosen before that factor is worked out from it.
    Atlases::setAtlasesType(longerSide <= Atlases::SMALL_ATLASES ? Atlases::SMALL_ATLASES : Atlases::NOSRMAL_ATLASES);
    gameSettings().scaleByOriginalSize = longerSide / GameSettings::originalGameBkgWidth;
    gameSettings().atlasScaleFactor = longerSide / Atlases::atlasesType();
}

void LayoutController::setPlayerPositions() {
    std::vector<Point> seats;
    for (const PlayerPtr& player : view_.players()) {
        // A deck index without a position throws here, before the view has received any seat.
        seats.push_back(PlayersPositionsCommander::getAvatarsPositionsByDeckIndex(player->positionIndexInDeck).value());
        if (player->holdFigure)
            globalVars().animatedFiguresContainer->setEndPosition(*player->holdFigure, seats.back());
    }
    // Seats are in the order of players(). The callouts are told afterwards, when the view already
    // has the new places.
    view_.setPlayerPositions(std::move(seats));
    GameActions::dispatchGameAction(GameActionsEvents::UPDATE_CALLOUT_POSITIONS);
}

} // namespace hd
