/*
 * Turns touches into a pressed state and taps, and separately collects the areas that answer taps.
 * onTouch follows one finger from Began until it ends, and setPressed and setSelected report only
 * real changes through stateChanged. release() ends a press, both after the finger is done and
 * when the object leaves the stage.
 */
#include "platform/ui/Pressable.h"

#include "platform/display/RenderBatch.h"
#include "platform/ui/ScrollContainer.h"

namespace hd {
namespace {

constexpr double PRESSED_SCALE = 0.9;

/// Walks the tree in the order in which it is drawn; true once `above` is met.
bool collectPressables(const DisplayObject& object, const DisplayObject& above, std::vector<Rect>& areas) {
    if (&object == &above)
        return true;
    if (!object.visible())
        return false;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    // Ancestors of `above` and scroll containers give no area of their own, but their children are
    // still visited. Any other object that listens to touches stands for its whole subtree.
    const bool answersTaps = object.hasEventListener(DisplayObject::TOUCH) &&
                             dynamic_cast<const ScrollContainer*>(&object) == nullptr &&
                             !(sprite && sprite->contains(above));
    if (answersTaps) {
        if (const Rect bounds = object.globalBounds(); !bounds.empty())
            areas.push_back(bounds);
        return false;
    }
    if (sprite) {
        for (const DisplayObject* child : sprite->children()) {
            if (collectPressables(*child, above, areas))
                return true;
        }
    }
    return false;
}

} // namespace

Pressable::Pressable() {
    addEventListener(TOUCH, this, &Pressable::onTouch);
}

void Pressable::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected) {
        stateChanged();
        dispatchEvent(CHANGE);
    }
}

DisplayObject* Pressable::hitContent(Point point) {
    // Children that reach beyond the box cannot be hit there; within it, a touch that meets no
    // child goes to the pressable itself.
    if (hitBox(point) == nullptr) {
        return nullptr;
    }
    DisplayObject* child = Sprite::hitContent(point);
    return child != nullptr ? child : this;
}

void Pressable::drawContent(RenderBatch& batch) {
    const RenderBatch::Saved saved{batch};
    if (shrinks_ && pressed_) {
        // Half the size lost goes to each side: 200 by 100 is moved by 10 and 5. Only the drawing
        // shrinks; onTouch still tests the full size.
        const Point margin = Rect::of(size()).center() * (1 - PRESSED_SCALE);
        batch.concatenate(Matrix::scaling(PRESSED_SCALE, PRESSED_SCALE).then(Matrix::translation(margin)));
    }
    Control::drawContent(batch);
}

void Pressable::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !finger_ && !isMeantForChild(touch)) {
        finger_ = touch.id;
    }
    if (finger_ != touch.id) {
        return;
    }
    const bool over = isLive() && Rect::of(size()).contains(touch.locationIn(*this));
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        setPressed(over);
        return;
    }
    const bool tapped = touch.phase == TouchPhase::Ended && over;
    // The press ends before the trigger, so handlers find it unpressed and ready for another
    // finger. Fingers lifted elsewhere end it without a tap.
    release();
    if (tapped) {
        trigger();
    }
}

bool Pressable::isMeantForChild(const Touch& touch) const {
    // The walk stops below this object, which keeps touches too and would otherwise refuse its
    // own.
    for (const DisplayObject* object = touch.target.get(); object != nullptr && object != this;
         object = object->parent()) {
        if (const auto* control = dynamic_cast<const Control*>(object); control != nullptr && control->keepsTouches()) {
            return true;
        }
    }
    return false;
}

void Pressable::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) {
        stateChanged();
    }
}

void Pressable::release() {
    finger_.reset();
    setPressed(false);
}

std::vector<Rect> pressablesDrawnBefore(const DisplayObject& root, const DisplayObject& above) {
    std::vector<Rect> areas;
    collectPressables(root, above, areas);
    return areas;
}

} // namespace hd
