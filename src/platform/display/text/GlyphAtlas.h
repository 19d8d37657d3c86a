#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <tuple>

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
    Texture store(const Bitmap& bitmap);

    std::map<std::tuple<const FontFace*, char32_t, double>, Glyph> glyphs_;
    Texture page_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

} // namespace hd
