#pragma once

#include "platform/display/SlicedImage.h"
#include "platform/display/TextureAtlas.h"

namespace hd {

/// The pictures of the menu atlas as the theme uses them.
class Skins {
public:
    /// `atlasScale` is the size of the atlas's pictures over that of the design.
    Skins(const TextureAtlas& atlas, double atlasScale);

    Texture picture(std::string_view name) const { return atlas_.getTexture(name); }
    /// A picture without a slice grid is stretched whole.
    SlicedTexture skin(std::string_view name) const;
    const SlicedTexture& panel() const { return panel_; }
    const Texture& checkBox(bool ticked) const { return ticked ? tickedBox_ : emptyBox_; }

private:
    Texture drawCheckBox(bool ticked) const;

    const TextureAtlas& atlas_;
    double atlasScale_;
    SlicedTexture panel_;
    Texture emptyBox_;
    Texture tickedBox_;
};

} // namespace hd
