#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

/// Where the pictures of an atlas lie, in pixels. It is read from
///
///     <TextureAtlas>
///       <SubTexture name="ghost" x="2" y="2" width="90" height="96"
///                   frameX="-5" frameY="-4" frameWidth="100" frameHeight="100"/>
///     </TextureAtlas>
///
/// The four frame attributes are those of a trimmed picture: its whole frame, seen from the part that was kept.
struct AtlasDescription {
    struct Region {
        Rect area;
        Rect frame;
    };

    /// Throws std::runtime_error for what is no description.
    static AtlasDescription parse(std::string_view xml);
    /// A document of several, by their "imagePath". Throws std::runtime_error, with the path, when it holds none.
    static std::map<std::string, AtlasDescription, std::less<>> loadSet(const std::filesystem::path& file);

    std::map<std::string, Region, std::less<>> regions;
};

/// One texture cut into named pictures, which are drawn together in one call.
class TextureAtlas {
public:
    TextureAtlas(Texture texture, AtlasDescription description);

    const Texture& texture() const { return texture_; }
    bool contains(std::string_view name) const { return description_.regions.contains(name); }

    /// No picture when the name is unknown.
    Texture getTexture(std::string_view name) const;
    /// The pictures whose names begin with `prefix`, in the order of their names.
    std::vector<Texture> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

private:
    Texture texture_;
    AtlasDescription description_;
};

} // namespace hd
