/*
 * Builds a column of two children, the face of the first AI level above a localized text of
 * limited width.
 */
#include "game/ui/control/NoDataPanel.h"

#include "game/data/AIPlayerLevel.h"
#include "game/ui/MainUI.h"
#include "platform/display/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

// In design units.
constexpr double GAP = 30;
constexpr double TEXT_WIDTH = 940;

} // namespace

NoDataPanel::NoDataPanel() : Panel(Layout::vertical(GAP * baseScale()), Insets::all(2 * GAP)) {
    // front() requires that the list of levels is not empty.
    add<Image>(MainUI::faceTexture(AIPlayerLevel::allLevels.front().avatarName));
    add<Label>(localize("settings.no_data"), MainTheme::LABEL_SMALL_LIGHT_CENTERED)
        .setMaxWidth(TEXT_WIDTH * baseScale());
}

} // namespace hd
