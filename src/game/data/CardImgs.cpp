/*
 * Composes card faces, either as a display object with the figures alone or as a flat texture that
 * stacks them on background and frame. The flat picture takes its size and scale from the
 * background.
 */
#include "game/data/CardImgs.h"

#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "platform/display/Image.h"

namespace hd {

CardImgs::CardImgs() {
    InitializationProgress::once(InitializationEvent::START_SECOND_GAME_VIEW_STEP_INITIALIZATION, this,
                                 InitializationProgress::secondGameViewStepInitialization);
}

std::unique_ptr<ImageInCard> CardImgs::getCardImage(const CardData& card) {
    return std::make_unique<ImageInCard>(card);
}

Texture CardImgs::getWholeCard(const CardData& card) {
    const Texture background = Assets::getReturnTexturFromAtlas(Assets::CARD_BACKGROUND);
    Sprite whole;
    // Layers go in from the bottom up, so the figures come last.
    whole.add<Image>(background);
    whole.add<Image>(Assets::getReturnTexturFromAtlas(Assets::CARD_FRAME));
    whole.addChild(getCardImage(card));
    return Texture::fromObject(whole, background.size(), background.scale());
}

} // namespace hd
