/*
 * Shows one picture that is scaled to fill the button, whose size is the texture's own unless it
 * is fixed or limited.
 */
#include "platform/ui/ImageButton.h"

namespace hd {

ImageButton::ImageButton(Texture texture) : image_(add<Image>(std::move(texture))) {
    setShrinksWhenPressed(true);
}

ImageButton::ImageButton(Texture texture, double side) : ImageButton(std::move(texture)) {
    setSize(side, side);
}

void ImageButton::setTexture(Texture texture) {
    image_.setTexture(std::move(texture));
    invalidate();
}

void ImageButton::draw() {
    // Without a texture there is no size to divide by. A texture 64 wide in a box of 96 is scaled
    // by 1.5.
    if (texture()) {
        image_.setScaleX(size().width / texture().width());
        image_.setScaleY(size().height / texture().height());
    }
}

void ImageButton::drawContent(RenderBatch& batch) {
    image_.setAlpha(enabled() ? 1 : DISABLED_ALPHA);
    Pressable::drawContent(batch);
}

} // namespace hd
