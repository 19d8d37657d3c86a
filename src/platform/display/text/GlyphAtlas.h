#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace hd {

class FontFace;

/// Keeps the glyphs of all faces and sizes on one texture, so that texts are drawn together in one call.
class GlyphAtlas {
public:
    /// No texture for a glyph without ink. The offset leads from the pen to the top left corner, in pixels.
    struct Glyph {
        Texture texture;
        Point offset;
    };

    Glyph glyph(FontFace& face, char32_t character, double pixelSize);

private:
    using Key = std::tuple<FontFace*, char32_t, double>;
    /// What a page holds, by where it lies, so that the page can be drawn again without a copy kept in memory.
    struct Contents {
        std::vector<std::pair<Key, Point>> glyphs;
        int height = 0;
    };

    Texture store(const Key& key, const Bitmap& bitmap);

    std::map<Key, Glyph> glyphs_;
    Texture page_;
    std::shared_ptr<Contents> contents_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

} // namespace hd
