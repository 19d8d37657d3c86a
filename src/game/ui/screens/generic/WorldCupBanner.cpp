/*
 * Sizes a popup to its contents: each draw places the titles, the optional caption and the row of
 * controls, adds up their heights, and passes the sum to the base as the popup's fixed height. A
 * change of the active container closes it.
 */
#include "game/ui/screens/generic/WorldCupBanner.h"

#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/control/ShrinkBox.h"

namespace hd {

WorldCupBanner::WorldCupBanner(double gapShare)
    : gapShare_(gapShare), caption_(add<Label>("", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)) {
    gap = gapShare_ * GameSettings::stageHeight();
    btnOk.setVisible(false);
    content.setVisible(false);
    caption_.setVisible(false);
    gameSettings().addEventListener(GameSettings::ACTIVE_CONTAINER_CHANGED, this, [this] { onCloseClick(); });
}

void WorldCupBanner::setCaption(std::string text) {
    caption_.setText(std::move(text));
    caption_.setVisible(true);
}

Group& WorldCupBanner::addControls() {
    controlsBox_ = &add<ShrinkBox>();
    return controlsBox_->add<Group>(Layout::horizontal(gap));
}

void WorldCupBanner::draw() {
    const double width = GameSettings::stageWidth();
    gap = gapShare_ * GameSettings::stageHeight();
    setWidth(width);
    // Placed once ahead of the base's draw, which needs the finished height before it lays out the
    // frame.
    const double titleBottom = drawHeader();
    double bottom = centerTitle(subtitle, caption_.visible() ? centerTitle(caption_, titleBottom) : titleBottom) + gap;
    if (controlsBox_) {
        controlsBox_->setMaxWidth(width - 2 * gap);
        controlsBox_->setPosition((width - controlsBox_->width()) / 2, bottom);
        // With a subtitle that ends at 100, a gap of 20 and controls 60 high, the row stands at
        // 120 and the band is 200 high.
        bottom += controlsBox_->height() + gap;
    }
    externalHeight = bottom;
    GenericPopup::draw();
    // The frame puts the subtitle right under the title, where the caption goes.
    if (caption_.visible())
        centerTitle(subtitle, centerTitle(caption_, subtitle.y()));
}

} // namespace hd
