#include "platform/display/text/GlyphAtlas.h"

#include "platform/display/text/FontFace.h"

#include <utility>

namespace hd {
namespace {

constexpr int PAGE_SIDE = 1024;
/// A page begins as a strip of this height, and doubles its height as it fills: most texts need little of it.
constexpr int FIRST_PAGE_HEIGHT = 64;
/// Transparent pixels around each glyph, which let its edges blend when it is scaled or turned.
constexpr int MARGIN = 1;

} // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(FontFace& face, char32_t character, double pixelSize) {
    const Key key{&face, character, pixelSize};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
        return known->second;
    }
    const FontFace::Drawing drawing = face.draw(character, pixelSize);
    Glyph glyph;
    if (drawing.bitmap.width() > 0) {
        glyph = {store(key, drawing.bitmap), drawing.offset - Point{MARGIN, MARGIN}};
    }
    return glyphs_[key] = glyph;
}

Texture GlyphAtlas::store(const Key& key, const Bitmap& bitmap) {
    const int width = bitmap.width() + 2 * MARGIN;
    const int height = bitmap.height() + 2 * MARGIN;
    if (x_ + width > PAGE_SIDE) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    if (!page_ || y_ + height > PAGE_SIDE) {
        // A full page lives on only for as long as a text shows glyphs of it.
        glyphs_.clear();
        contents_ = std::make_shared<Contents>(Contents{{}, FIRST_PAGE_HEIGHT});
        page_ = Texture::fromPainter(PAGE_SIDE, FIRST_PAGE_HEIGHT, [contents = contents_] {
            Bitmap page(PAGE_SIDE, contents->height);
            for (const auto& [glyph, place] : contents->glyphs) {
                const auto& [face, character, pixelSize] = glyph;
                page.copy(face->draw(character, pixelSize).bitmap, static_cast<int>(place.x),
                          static_cast<int>(place.y));
            }
            return page;
        });
        x_ = y_ = rowHeight_ = 0;
    }
    if (y_ + height > contents_->height) {
        while (y_ + height > contents_->height)
            contents_->height = std::min(2 * contents_->height, PAGE_SIDE);
        page_.grow(PAGE_SIDE, contents_->height);
    }
    page_.write(bitmap, x_ + MARGIN, y_ + MARGIN);
    contents_->glyphs.emplace_back(key, Point{static_cast<double>(x_ + MARGIN), static_cast<double>(y_ + MARGIN)});
    const Rect area = Rect::between(x_, y_, x_ + width, y_ + height);
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return page_.subTexture(area);
}

} // namespace hd
