/*
 * Forms the top of a tree that is on stage from construction, and draws its native layer over the
 * children.
 */
#include "platform/display/Stage.h"

namespace hd {

Stage::Stage(Size size, Keyboard::Host& keyboardHost) : size_(size), keyboard_(keyboardHost) {
    onStage_ = true;
    nativeLayer_.onStage_ = true;
}

void Stage::resize(Size size) {
    if (std::exchange(size_, size) != size)
        dispatchEvent(RESIZE, size);
}

DisplayObject* Stage::hitContent(Point point) {
    if (!Rect::of(size_).contains(point))
        return nullptr;
    DisplayObject* hit = Sprite::hitContent(point);
    // A point within the stage that meets no child hits the stage itself.
    return hit ? hit : this;
}

void Stage::drawContent(RenderBatch& batch) {
    Sprite::drawContent(batch);
    nativeLayer_.render(batch);
}

} // namespace hd
