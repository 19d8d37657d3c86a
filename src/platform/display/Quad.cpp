/*
 * Divides the current scale out of a requested width or height, and draws the rectangle as one
 * fill.
 */
#include "platform/display/Quad.h"

#include "platform/display/RenderBatch.h"

namespace hd {

void Quad::setWidth(double width) {
    size_.width = unscaled(width, scaleX());
}

void Quad::setHeight(double height) {
    size_.height = unscaled(height, scaleY());
}

void Quad::drawContent(RenderBatch& batch) {
    batch.fill(Rect::of(size_), {color_});
}

} // namespace hd
