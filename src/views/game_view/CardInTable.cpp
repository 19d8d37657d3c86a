/*
 * Stacks a background and a frame, and puts the figures of the current card over them.
 */
#include "views/game_view/CardInTable.h"

#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/CardImgs.h"
#include "game/data/CardPosition.h"
#include "platform/display/Image.h"

namespace hd {

CardInTable::CardInTable() {
    for (const Assets::Name layer : {Assets::CARD_BACKGROUND, Assets::CARD_FRAME}) {
        CardPosition::setInCentr(add<Image>(Assets::getReturnTexturFromAtlas(layer)));
        InitializationProgress::fourthGameViewStepInitialization();
    }
}

void CardInTable::update(const CardData& card) {
    // The old figures go first, or they would pile up under the new ones. Before the first card
    // the handle is empty and there is nothing to remove.
    if (figures_)
        figures_->removeFromParent();
    figures_ = addChild(CardImgs::getCardImage(card));
    CardPosition::setInCentr(*figures_);
}

std::optional<CardData> CardInTable::data() const {
    return figures_ ? std::optional(figures_->card()) : std::nullopt;
}

} // namespace hd
