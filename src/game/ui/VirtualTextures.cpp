/*
 * Draws a plain white rectangle for each scroll bar direction and keeps it in the shared instance,
 * so later calls return the same object.
 */
#include "game/ui/VirtualTextures.h"

namespace hd {
namespace {

constexpr int THUMB_THICKNESS = 15;
constexpr int THUMB_LENGTH = 25;

Texture whiteRectangle(int width, int height) {
    return Texture::fromBitmap(Bitmap{width, height, Pixel::of(0xFFFFFF)});
}

} // namespace

const SlicedTexture& VirtualTextures::verticalScrollBarTexture() {
    auto& slot = instance().vertical_;
    if (!slot) {
        // The slice runs from 0 to 25, the full length, along the bar.
        slot = SlicedTexture::vertical(whiteRectangle(THUMB_THICKNESS, THUMB_LENGTH), 0, THUMB_LENGTH);
    }
    return *slot;
}

const SlicedTexture& VirtualTextures::horizontalScrollBarTexture() {
    auto& slot = instance().horizontal_;
    if (!slot) {
        // The same thumb lying down: 25 wide and 15 high.
        slot = SlicedTexture::horizontal(whiteRectangle(THUMB_LENGTH, THUMB_THICKNESS), 0, THUMB_LENGTH);
    }
    return *slot;
}

} // namespace hd
