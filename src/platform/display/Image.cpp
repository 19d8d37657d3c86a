/*
 * Measures and draws the same texture-sized rectangle, so an image's bounds match what it draws.
 */
#include "platform/display/Image.h"

namespace hd {

std::optional<Rect> Image::measureContent(const Matrix& matrix) const {
    return matrix.apply(Rect::of(texture_.size()));
}

void Image::drawContent(RenderBatch& batch) {
    batch.draw(texture_, Rect::of(texture_.size()), {color_, 1, blend_});
}

} // namespace hd
