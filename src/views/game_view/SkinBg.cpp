/*
 * Shows one room's picture centred on the origin, with drips over it in the vault. `load` comes
 * first: the child it adds is what `loaded` looks for, and until then `nextStep` has nothing to
 * advance.
 */
#include "views/game_view/SkinBg.h"

#include "game/data/Assets.h"
#include "game/data/CardPosition.h"
#include "platform/display/Image.h"
#include "views/game_view/DropsAnimation.h"

#include <array>

namespace hd {

std::string_view SkinBg::pictureOf(Skin skin) {
    // Indexed by the value of `Skin`, so the rows must keep the enum's order.
    constexpr std::array<std::string_view, SKIN_COUNT> SKINS{Assets::VAULT_BG, Assets::LIBRARY_BG, Assets::HALL_BG,
                                                             Assets::UP_STAIR_BG};
    return SKINS[static_cast<std::size_t>(skin)];
}

void SkinBg::load(std::function<void()> onLoaded) {
    Assets::getTextur(*this, pictureOf(skin_), [this, onLoaded = std::move(onLoaded)](Texture picture) {
        addSkinToStage(std::move(picture));
        onLoaded();
    });
}

void SkinBg::addSkinToStage(Texture picture) {
    Image& image = add<Image>(std::move(picture));
    image.setName(std::string(pictureOf(skin_)));
    CardPosition::setInCentr(image);
    // Added after the picture, so the drips are drawn over it.
    if (skin_ == Skin::Vault)
        drops_ = add<DropsAnimation>();
}

void SkinBg::nextStep() {
    if (drops_)
        drops_->nextStep();
}

void SkinBg::destroy() {
    Assets::removeAtlaseFromCache(pictureOf(skin_));
    removeFromParent();
}

} // namespace hd
