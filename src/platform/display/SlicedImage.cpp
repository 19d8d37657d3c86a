/*
 * Draws one texture as a grid of three by three pieces, so that the borders keep their proportions
 * while the middle takes up the rest of the size. A three-slice picture is given a middle that
 * spans its whole other axis, which leaves the outer rows or columns without extent, so one loop
 * serves each kind. Setting a size only stores it; the cuts are worked out again at each draw.
 */
#include "platform/display/SlicedImage.h"

#include "platform/display/RenderBatch.h"

namespace hd {
namespace {

/// The four borders of three slices along one axis.
using Cuts = std::array<double, 4>;

/// Where the cuts of a texture fall on `length`. Edges that do not fit shrink together.
Cuts stretched(const Cuts& cuts, double length, double edgeScale) {
    const double first = cuts[1];
    const double last = cuts[3] - cuts[2];
    // Cuts {0, 10, 30, 40} on a length of 100 at scale 1 give {0, 10, 90, 100}. On a length of 10
    // the edges need 20, so the scale drops to 0.5 and the middle vanishes: {0, 5, 5, 10}.
    const double scale = (first + last) * edgeScale > length ? length / (first + last) : edgeScale;
    return {0, first * scale, length - last * scale, length};
}

Rect cell(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row) {
    return Rect::between(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

} // namespace

SlicedTexture SlicedTexture::nine(Texture texture, const Rect& middle) {
    return {std::move(texture), middle, Kind::Nine};
}

SlicedTexture SlicedTexture::horizontal(Texture texture, double first, double second) {
    const Rect middle{first, 0, second, texture.height()};
    return {std::move(texture), middle, Kind::Horizontal};
}

SlicedTexture SlicedTexture::vertical(Texture texture, double first, double second) {
    const Rect middle{0, first, texture.width(), second};
    return {std::move(texture), middle, Kind::Vertical};
}

SlicedImage::SlicedImage(SlicedTexture slices, double textureScale)
    : slices_(std::move(slices)), textureScale_(textureScale), size_(slices_.texture.size() * textureScale) {}

void SlicedImage::setWidth(double width) {
    size_.width = unscaled(width, scaleX());
}

void SlicedImage::setHeight(double height) {
    size_.height = unscaled(height, scaleY());
}

double SlicedImage::edgeScale() const {
    switch (slices_.kind) {
    case SlicedTexture::Kind::Horizontal:
        // Caps follow the thickness: a texture 20 high shown 40 high doubles them.
        return size_.height / slices_.texture.height();
    case SlicedTexture::Kind::Vertical:
        return size_.width / slices_.texture.width();
    case SlicedTexture::Kind::Nine:
        break;
    }
    return textureScale_;
}

void SlicedImage::drawContent(RenderBatch& batch) {
    const Texture& texture = slices_.texture;
    if (!texture || !batch.canShow(Rect::of(size_)))
        return;
    // A middle that reaches past the texture is cut back, so that no edge gets a negative length.
    const Rect middle = slices_.middle.intersection(Rect::of(texture.size()));
    const Cuts sourceColumns{0, middle.x, middle.right(), texture.width()};
    const Cuts sourceRows{0, middle.y, middle.bottom(), texture.height()};
    const Cuts columns = stretched(sourceColumns, size_.width, edgeScale());
    const Cuts rows = stretched(sourceRows, size_.height, edgeScale());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            batch.draw(texture.subTexture(cell(sourceColumns, sourceRows, column, row)),
                       cell(columns, rows, column, row), {color_});
        }
    }
}

} // namespace hd
