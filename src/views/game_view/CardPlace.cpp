/*
 * Holds a card's back and face at one spot and shows one of them at a time. The static calls reach
 * the card through globalVars().cardPlace and so work before it exists, when they report false or
 * do nothing.
 */
#include "views/game_view/CardPlace.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/CardPosition.h"

namespace hd {

CardPlace::CardPlace()
    : back_(add<Image>(Assets::getReturnTexturFromAtlas(Assets::CARD_BACK))), face_(add<CardInTable>()) {
    globalVars().cardPlace = this;
    setName("card");
    CardPosition::setInCentr(back_);
    showCardObject(false);
    updatePosition();

    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, &CardPlace::updatePosition);
    // The players may look at the last card while they discuss the round.
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_PAUSE_BUTTON, this, [this] { turn(true); });
    // Resuming lays the card face down, whichever side was up before the pause.
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_RESUME_BUTTON, this, [this] { turn(false); });
    InitializationProgress::fourthGameViewStepInitialization();
}

bool CardPlace::cardVisible() {
    const Weak<CardPlace>& place = globalVars().cardPlace;
    return place && place->cardVisible_;
}

void CardPlace::setCardVisible(bool visible) {
    if (const Weak<CardPlace>& place = globalVars().cardPlace)
        place->cardVisible_ = visible;
}

void CardPlace::showCardObject(bool show) {
    cardVisible_ = show;
    back_.setVisible(!show);
    face_.setVisible(show);
}

void CardPlace::turn(bool faceUp) {
    // The sign of the scale goes with the side: 1 for the face, -1 for the back. Both are set
    // together here, whereas showCardObject() leaves the scale alone.
    setScaleX(faceUp ? 1 : -1);
    showCardObject(faceUp);
}

void CardPlace::updatePosition() {
    setPosition(CardPosition::getCentrCard());
}

} // namespace hd
