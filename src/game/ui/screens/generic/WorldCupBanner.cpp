#include "game/ui/screens/generic/WorldCupBanner.h"

#include "game/data/GameSettings.h"
#include "game/ui/control/ShrinkBox.h"

namespace hd {

WorldCupBanner::WorldCupBanner(double gapShare) : gapShare_(gapShare) {
    gap = gapShare_ * GameSettings::stageHeight();
    btnOk.setVisible(false);
    content.setVisible(false);
}

Group& WorldCupBanner::addControls() {
    controlsBox_ = &add<ShrinkBox>();
    return controlsBox_->add<Group>(Layout::horizontal(gap));
}

void WorldCupBanner::draw() {
    const double width = GameSettings::stageWidth();
    gap = gapShare_ * GameSettings::stageHeight();
    setWidth(width);
    double bottom = centerTitle(subtitle, drawHeader()) + gap;
    if (controlsBox_) {
        controlsBox_->setMaxWidth(width - 2 * gap);
        controlsBox_->setPosition((width - controlsBox_->width()) / 2, bottom);
        bottom += controlsBox_->height() + gap;
    }
    externalHeight = bottom;
    GenericPopup::draw();
}

} // namespace hd
