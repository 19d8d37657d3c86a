/*
 * Puts a title row into the panel as its first child, so that controls added afterwards follow it
 * in the vertical layout.
 */
#include "game/ui/control/OptionPanel.h"

#include "platform/display/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

// In design units.
constexpr double GAP = 16;
constexpr double TITLE_HEIGHT = 84;

} // namespace

OptionPanel::OptionPanel(std::string_view titleKey, const Texture& icon, double iconSide, double tilt)
    : Panel(Layout::vertical(GAP * baseScale())), title_(add<Group>(Layout::horizontal(GAP * baseScale()))) {
    setName(std::string{titleKey});
    title_.setHeight(TITLE_HEIGHT * baseScale());
    title_.add<Label>(localize(titleKey), MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED);
    if (icon) {
        auto& image = title_.add<Image>(icon);
        // An icon of 200 by 100 with an iconSide of 50 gets the scale 0.25 and becomes 50 by 25.
        image.setScale(iconSide / std::max(icon.width(), icon.height()));
        image.setRotation(tilt);
    }
}

} // namespace hd
