/*
 * Shows the card back at the card's centre and moves it there again at each layout update.
 */
#include "views/game_view/CardBackContainer.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/CardPosition.h"
#include "platform/display/Image.h"

namespace hd {

CardBackContainer::CardBackContainer() {
    setName("deck");
    // The picture is centred on this sprite's origin, so updatePosition() can use the card's
    // centre without knowing its size.
    CardPosition::setInCentr(add<Image>(Assets::getReturnTexturFromAtlas(Assets::CARD_BACK)));
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                  &CardBackContainer::updatePosition);
    updatePosition();
    InitializationProgress::fourthGameViewStepInitialization();
}

void CardBackContainer::updatePosition() {
    setPosition(CardPosition::getCentrCard());
}

} // namespace hd
