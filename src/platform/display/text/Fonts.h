#pragma once

#include "platform/core/Instance.h"
#include "platform/display/text/FontFace.h"
#include "platform/display/text/GlyphAtlas.h"
#include "platform/display/text/TextFormat.h"

#include <list>
#include <map>
#include <string_view>

namespace hd {

/// The faces that text is drawn with. A glyph that a format's own face lacks is taken from any other face.
class Fonts : public Instance<Fonts> {
public:
    /// Takes the .ttf and .ttc files of the folder.
    explicit Fonts(const std::filesystem::path& folder);

    /// Gives a family name to files of the folder; throws std::runtime_error for a file that is not there.
    static void registerFamily(std::string_view name, std::string_view regularFile, std::string_view boldFile);

    /// Null when no face has the glyph.
    static FontFace* faceFor(char32_t character, const TextFormat& format);
    static GlyphAtlas& atlas() { return instance().atlas_; }

private:
    struct Family {
        FontFace* regular = nullptr;
        FontFace* bold = nullptr;
    };

    FontFace& faceOf(std::string_view file);

    std::list<FontFace> faces_;
    std::map<std::string, Family, std::less<>> families_;
    GlyphAtlas atlas_;
};

} // namespace hd
