/*
 * Dims by drawing the background texture again in black over the finished content, resized at each
 * draw to follow the panel.
 */
#include "game/ui/control/Panel.h"

namespace hd {

void Panel::setDimmed(bool dimmed, double brightness) {
    shade_.reset();
    if (dimmed) {
        shade_.emplace(MainTheme::defaultBgTexture());
        shade_->setColor(0x000000);
        shade_->setAlpha(1 - brightness);
    }
}

void Panel::drawContent(RenderBatch& batch) {
    Group::drawContent(batch);
    if (shade_) {
        shade_->setSize(size().width, size().height);
        shade_->render(batch);
    }
}

} // namespace hd
