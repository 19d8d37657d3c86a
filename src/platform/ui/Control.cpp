/*
 * Keeps a box's size and the layout of its children up to date lazily. size() measures on demand
 * and caches the result in size_; a change clears that cache, tells the parent control and marks
 * the layout as due. On the stage, the first such mark books validate() for the next VALIDATE,
 * which calls draw() and then goes down to the child controls. While measure() or draw() runs,
 * arranging_ silences the notices that their own changes to the children send back.
 */
#include "platform/ui/Control.h"

#include "platform/display/Stage.h"

namespace hd {
namespace {

/// Holds a flag up while it lives.
class Raised {
public:
    // The destructor restores the earlier value instead of false, because draw() may ask for
    // size() and so run measure() inside it; the inner end must not lower the flag for the outer.
    explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~Raised() { flag_ = before_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
    bool before_;
};

} // namespace

Size Control::size() const {
    if (!size_) {
        Size needed;
        // With both sides fixed the content has no say, so measure() is skipped. Subclasses cannot
        // count on it having run before draw().
        if (!width_.fixed || !height_.fixed) {
            const Raised arranging{arranging_};
            // Measuring only brings up to date what the control's state already implies.
            needed = const_cast<Control*>(this)->measure();
        }
        // A fixed side ignores the limits, and otherwise the minimum wins over the maximum. With
        // limits 50 and 200, a need of 300 gives 200 and a need of 20 gives 50.
        size_ = {width_.resolve(needed.width), height_.resolve(needed.height)};
    }
    return *size_;
}

template <typename T>
void Control::constrain(T& constraint, T value) {
    // An unchanged value stops here, so a parent may set the same width at every layout without
    // starting another.
    if (std::exchange(constraint, value) != value) {
        size_.reset();
        tellParent();
        invalidateLayout();
    }
}

void Control::setWidth(double width) {
    constrain(width_.fixed, {std::max(width, 0.0)});
}

void Control::setHeight(double height) {
    constrain(height_.fixed, {std::max(height, 0.0)});
}

void Control::resetWidth() {
    constrain(width_.fixed, {});
}

void Control::resetHeight() {
    constrain(height_.fixed, {});
}

void Control::setMinWidth(double width) {
    constrain(width_.min, width);
}

void Control::setMaxWidth(double width) {
    constrain(width_.max, std::max(width, 0.0));
}

void Control::setMaxHeight(double height) {
    constrain(height_.max, std::max(height, 0.0));
}

bool Control::isLive() const {
    // Any ancestor can make it untouchable, but only those that are controls can disable it.
    for (const DisplayObject* object = this; object != nullptr; object = object->parent()) {
        const auto* control = dynamic_cast<const Control*>(object);
        if (!object->touchable() || (control != nullptr && !control->enabled_)) {
            return false;
        }
    }
    return shown();
}

void Control::setIncludeInLayout(bool include) {
    constrain(includeInLayout_, include);
}

void Control::setBackground(const SlicedTexture& skin) {
    background_ = std::make_unique<SlicedImage>(skin);
}

void Control::invalidate() {
    // Otherwise draw() would make its own layout due again with each child that it resizes.
    if (arranging_) {
        return;
    }
    size_.reset();
    // With both sides fixed the size cannot change with the content, so the parent has nothing to
    // do.
    if (!width_.fixed || !height_.fixed) {
        tellParent();
    }
    invalidateLayout();
}

void Control::validate() {
    // Its own layout comes first, since draw() may resize the children and so make their layouts
    // due.
    validateSelf();
    for (DisplayObject* child : children()) {
        if (auto* control = dynamic_cast<Control*>(child); control != nullptr && control->isAlive()) {
            control->validate();
        }
    }
}

Size Control::measure() {
    Size reach;
    for (const DisplayObject* child : children()) {
        const Rect box = child->bounds();
        reach = {std::max(reach.width, box.right()), std::max(reach.height, box.bottom())};
    }
    return reach;
}

void Control::invalidateLayout() {
    // layoutDue_ starts out true, so changes made before the control reaches the stage book
    // nothing; addedToStage() does that later.
    if (!arranging_ && !std::exchange(layoutDue_, true)) {
        schedule();
    }
}

void Control::validateSelf() {
    if (std::exchange(layoutDue_, false)) {
        const Raised arranging{arranging_};
        draw();
    }
}

Size Control::room() const {
    return {width_.fixed.value_or(width_.max), height_.fixed.value_or(height_.max)};
}

void Control::drawBackground(RenderBatch& batch) {
    if (background_ && background_->visible()) {
        background_->setSize(size().width, size().height);
        background_->render(batch);
    }
}

std::optional<Rect> Control::measureContent(const Matrix& matrix) const {
    return matrix.apply(Rect::of(size()));
}

DisplayObject* Control::hitContent(Point point) {
    DisplayObject* child = Sprite::hitContent(point);
    // Children are hit first; the box itself counts only when there is a background.
    return child == nullptr && background_ ? hitBox(point) : child;
}

void Control::drawContent(RenderBatch& batch) {
    // Catches a layout that has come due since the last VALIDATE, so that stale places are not
    // drawn.
    validateSelf();
    drawBackground(batch);
    Sprite::drawContent(batch);
}

void Control::addedToStage() {
    if (layoutDue_) {
        schedule();
    }
}

void Control::tellParent() {
    if (auto* control = dynamic_cast<Control*>(parent())) {
        control->childResized();
    }
}

void Control::schedule() {
    if (onStage()) {
        Stage::instance().once(Stage::VALIDATE, this, &Control::validate);
    }
}

} // namespace hd
