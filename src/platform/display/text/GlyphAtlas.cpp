#include "platform/display/text/GlyphAtlas.h"

#include "platform/display/text/FontFace.h"

#include <utility>

namespace hd {
namespace {

constexpr int PAGE_SIDE = 1024;
/// Transparent pixels around each glyph, which let its edges blend when it is scaled or turned.
constexpr int MARGIN = 1;

} // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(FontFace& face, char32_t character, double pixelSize) {
    const std::tuple key{&face, character, pixelSize};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
        return known->second;
    }
    const FontFace::Drawing drawing = face.draw(character, pixelSize);
    Glyph glyph;
    if (drawing.bitmap.width() > 0) {
        glyph = {store(drawing.bitmap), drawing.offset - Point{MARGIN, MARGIN}};
    }
    return glyphs_[key] = glyph;
}

Texture GlyphAtlas::store(const Bitmap& bitmap) {
    const int width = bitmap.width() + 2 * MARGIN;
    const int height = bitmap.height() + 2 * MARGIN;
    if (x_ + width > PAGE_SIDE) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    if (!page_ || y_ + height > PAGE_SIDE) {
        // A full page lives on only for as long as a text shows glyphs of it.
        glyphs_.clear();
        page_ = Texture::fromBitmap(Bitmap{PAGE_SIDE, PAGE_SIDE});
        x_ = y_ = rowHeight_ = 0;
    }
    page_.write(bitmap, x_ + MARGIN, y_ + MARGIN);
    const Rect area = Rect::between(x_, y_, x_ + width, y_ + height);
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return page_.subTexture(area);
}

} // namespace hd
