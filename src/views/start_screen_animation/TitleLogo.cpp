/*
 * Joins two pictures into one logo and scales it by a size measured once.
 */
#include "views/start_screen_animation/TitleLogo.h"

#include "game/data/Assets.h"

namespace hd {

TitleLogo::TitleLogo()
    : haunt_(add<Image>(Assets::getReturnTexturFromAtlas(Assets::NAME_HAUNT))),
      dash_(add<Image>(Assets::getReturnTexturFromAtlas(Assets::NAME_DASH))) {
    dash_.setPosition(haunt_.width() / 2.8, haunt_.height() / 1.7);
    restingSize_ = localBounds().size();
}

Size TitleLogo::fitWidth(double width) {
    // A resting width of 400 fitted to 200 gives a scale of 0.5.
    setScale(width / restingSize_.width);
    return restingSize_ * scaleX();
}

} // namespace hd
