/*
 * Turns atlas pictures into stretchable skins and paints the two check box textures once, at
 * construction. skin() joins a named picture with its row in styles::GRIDS, and drawCheckBox()
 * layers the finished panel skin, a tint, a border and the mark into one texture. The atlas is
 * held by reference, so it must outlive the object.
 */
#include "game/ui/theme/Skins.h"

#include "game/ui/theme/StyleTables.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace hd {
namespace {

constexpr Rgb CHECK_BOX_FILL = TextFormats::GREEN_TEXT_COLOR;
constexpr double CHECK_BOX_FILL_ALPHA = 0.06;
constexpr Rgb CHECK_BOX_BORDER = TextFormats::ACCENT_TEXT_COLOR;

} // namespace

// The members are initialised in the order of their declaration: skin() reads atlas_ and
// atlasScale_, and drawCheckBox() reads panel_, so the boxes must stay declared last.
Skins::Skins(const TextureAtlas& atlas, double atlasScale)
    : atlas_(atlas), atlasScale_(atlasScale), panel_(skin(styles::PANEL)), emptyBox_(drawCheckBox(false)),
      tickedBox_(drawCheckBox(true)) {}

SlicedTexture Skins::skin(std::string_view name) const {
    const Texture texture = picture(name);
    const auto* grid = std::ranges::find(styles::GRIDS, name, &styles::SliceGrid::skin);
    if (grid == std::end(styles::GRIDS)) {
        return SlicedTexture::nine(texture, Rect::of(texture.size()));
    }
    // Grids are in design pixels. With atlasScale_ 0.5 and a texture scale of 2 the factor is
    // 0.25, and an offset of 15 becomes 3.75.
    const double points = atlasScale_ / texture.scale();
    return SlicedTexture::nine(texture, Matrix::scaling(points, points).apply(grid->middle));
}

Texture Skins::drawCheckBox(bool ticked) const {
    const Texture mark = picture("check");
    const double side = std::round(std::max(mark.width(), mark.height()));
    Sprite box;
    box.add<SlicedImage>(panel_).setSize(side, side);
    box.add<Quad>(side, side, CHECK_BOX_FILL).setAlpha(CHECK_BOX_FILL_ALPHA);
    for (const double edge : {0.0, side - 1}) {
        box.add<Quad>(side, 1, CHECK_BOX_BORDER).setY(edge);
        box.add<Quad>(1, side, CHECK_BOX_BORDER).setX(edge);
    }
    if (ticked) {
        box.add<Image>(mark).setPosition((side - mark.width()) / 2, (side - mark.height()) / 2);
    }
    return Texture::fromObject(box, {side, side});
}

} // namespace hd
