/*
 * Connects events of the table and the card to the match controller and runs the card's flip as a
 * chain of two half turns. A change of the card's visibility starts the first half; its end event
 * swaps the side and starts the second. The end of a showing flip is passed to the controller.
 * Player lists and seat positions are stored here and handed on to the seats.
 */
#include "views/GameView.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/multiplayer/Multiplayer.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/CardRotate3D.h"
#include "views/game_view/Players.h"

namespace hd {

GameView::GameView() : cardRotation_(std::make_unique<CardRotate3D>()) {
    wireCardFlip();
    // The handler reads controller_ when a touch comes, not now: it is still null here and is
    // filled at the end of the constructor.
    ButtonActions::addEventListener(ButtonActionEvents::FIGUR_CLIKED, this, [this](const FigureTouch& touch) {
        controller_->onTableClick(touch.figure);
        controller_->touchBegin(touch);
    });
    // Ahead of the controller's own subscription, so that the next card is dealt before the figures return.
    GameActions::addEventListener(GameActionsEvents::BACK_COUNTER_COMPLETE, this, &GameView::backCounter_hideHandler);
    GameActions::addEventListener(GameActionsEvents::SHOW_BACK_COUNTER, this, [] { CardPlace::setCardVisible(false); });

    multiplayer_ = std::make_unique<Multiplayer>(*this);
    controller_ = std::make_unique<GameViewController>(*this);
}

// Defined here because the header only declares the classes held by unique_ptr, and deleting them
// needs their full types.
GameView::~GameView() = default;

void GameView::setPlayers(PlayerList players) {
    players_ = std::move(players);
    // Passes the stored list, as the parameter has already been moved from.
    Players::setPlayersData(players_);
}

void GameView::setPlayerPositions(std::vector<Point> positions) {
    playerPositions_ = std::move(positions);
    Players::setPositions(playerPositions_);
}

// The card is squashed to its edge, the other side is put in its place, and it is stretched again.
void GameView::wireCardFlip() {
    cardPlaceController_.addEventListener(CardPlaceController::CARD_VISIBLE_CHANGED, this,
                                          &GameView::cardVisibilityChanged);
    // Showing plays -1 to 0, swaps, then 0 to 1; hiding plays 1 to 0, swaps, then 0 to -1. The
    // swap falls at 0, when the card is edge-on and the change cannot be seen.
    cardRotation_->addEventListener(CardRotate3D::showCardStart_effectEndHandler, this, [this] {
        globalVars().cardPlace->showCardObject(true);
        cardRotation_->play(0, 1, CardRotate3D::showCardEnd_effectEndHandler);
    });
    cardRotation_->addEventListener(CardRotate3D::showCardEnd_effectEndHandler, this,
                                    [this] { controller_->cardRotateEffectEnd(); });
    cardRotation_->addEventListener(CardRotate3D::hideCardStart_effectEndHandler, this, [this] {
        globalVars().cardPlace->showCardObject(false);
        cardRotation_->play(0, -1, CardRotate3D::hideCardEnd_effectEndHandler);
    });
}

void GameView::cardVisibilityChanged(bool visible) {
    if (visible)
        cardRotation_->play(-1, 0, CardRotate3D::showCardStart_effectEndHandler);
    else
        cardRotation_->play(1, 0, CardRotate3D::hideCardStart_effectEndHandler);
}

void GameView::resetCard() {
    cardPlaceController_.reset();
    // Cancelled last, so that a flip which the reset may itself start through
    // cardVisibilityChanged is stopped too.
    cardRotation_->cancel();
}

void GameView::backCounter_hideHandler() {
    // In an online match or the interactive tutorial the end of the countdown deals no card from
    // here.
    if (!multiplayer_->isMultiplayerStarted() && !GameViewController::isInteractiveTutorialStarted())
        controller_->getNewCard();
}

} // namespace hd
