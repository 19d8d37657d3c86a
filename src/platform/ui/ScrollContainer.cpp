/*
 * Scrolls a group by shifting its children against one position, which is 0 at the start and
 * maxPosition_ at the end. draw() lays the content out, finds maxPosition_ and then carries out a
 * waiting request or brings the position back into range. Touches pass through follow() while the
 * finger is down and through letGo() afterwards; the wheel, a release and timed requests end in
 * glideTo(). A glide, a drag and a jump all change the position through moveTo(). glideTarget_ is
 * set just while a glide runs, and the other methods read it to tell movement from rest.
 */
#include "platform/ui/ScrollContainer.h"

#include "platform/display/Juggler.h"
#include "platform/display/RenderBatch.h"
#include "platform/display/Stage.h"
#include "platform/ui/Theme.h"

namespace hd {
namespace {

/// In pixels of the stage: how far a finger goes before it drags, and how far a notch of the wheel scrolls.
constexpr double DRAG_THRESHOLD = 10;
constexpr double WHEEL_STEP = 90;
/// The share of a finger's way that the content follows beyond its ends.
constexpr double ELASTICITY = 0.33;
/// Slower than this, in boxes a second, a finger has not flicked.
constexpr double FLICK_SPEED = 0.5;
/// Less than this is a rounding error, and nothing to scroll.
constexpr double LEAST_OVERFLOW = 1;

// A drag that is let go between pages glides for at least SETTLE and at most GLIDE. Page turns and
// wheel notches take SETTLE.
constexpr Seconds GLIDE = 1.2s;
constexpr Seconds SETTLE = 0.3s;
/// An ease-out starts at this multiple of its mean speed.
constexpr double EASE_OUT_START = 3;

constexpr double MOVING_BAR_ALPHA = 0.8;
constexpr double RESTING_BAR_ALPHA = 0.25;

} // namespace

ScrollContainer::ScrollContainer(Layout layout) : Group(layout) {
    addEventListener(TOUCH, this, &ScrollContainer::onTouch);
    addEventListener(WHEEL, this, &ScrollContainer::onWheel);
    // Off the stage the end of the touch might not arrive, and a drag left over would keep later
    // fingers from starting one.
    addEventListener(REMOVED_FROM_STAGE, this, [this] { drag_.reset(); });
}

void ScrollContainer::scrollTo(double position, Seconds duration) {
    scrollAfterLayout([position] { return position; }, duration);
}

void ScrollContainer::scrollToPage(int page, Seconds duration) {
    page_ = page;
    // The page's place is worked out during the layout, since the box may not have its size yet.
    scrollAfterLayout([this, page] { return page * along(size()); }, duration);
}

void ScrollContainer::scrollAfterLayout(std::function<double()> position, Seconds duration) {
    // A second request before the next layout replaces the first.
    request_ = {std::move(position), duration};
    invalidateLayout();
}

void ScrollContainer::draw() {
    const Insets laneBefore = reserved();
    // The first layout goes without the lane, because only the overflow it finds tells whether a
    // bar is needed.
    reserve({});
    double overflow = along(placeContent()) - along(size());
    if (showsBar_ && scrollable_ && overflow >= LEAST_OVERFLOW) {
        // The content gives the bar a lane of its own, so that the thumb never lies over a row or a text.
        reserve(scrollBarLane());
        overflow = along(placeContent()) - along(size());
    }
    if (reserved() != laneBefore) {
        // Titles over the content line up with its new box.
        tellParent();
    }
    maxPosition_ = overflow < LEAST_OVERFLOW ? 0 : overflow;
    const auto within = [this](double position) { return std::clamp(position, 0.0, maxPosition_); };

    // Taken out before it is carried out, so that it counts once. A request wins over the finger
    // and over a running glide.
    if (const auto request = std::exchange(request_, std::nullopt)) {
        drag_.reset();
        stopGliding();
        const double target = within(request->position());
        request->duration > 0s ? glideTo(target, request->duration) : moveTo(target);
    } else if (glideTarget_ > maxPosition_ || (!glideTarget_ && !(drag_ && drag_->isDragging()))) {
        // Reached when the content has become too short for the glide's target, or when nothing
        // moves. A glide that still fits goes on, and a drag may stay beyond an end. With pages
        // the place follows the box: page 2 moves from 600 to 800 when the box grows from 300 to
        // 400.
        stopGliding();
        moveTo(within(snaps_ ? page_ * along(size()) : position_));
    }
}

DisplayObject* ScrollContainer::hitContent(Point point) {
    // Children that are clipped away must not be hit outside the box.
    if (maxPosition_ > 0 && clips_ && hitBox(point) == nullptr) {
        return nullptr;
    }
    DisplayObject* child = Group::hitContent(point);
    // Gaps between the children count as the container itself, so that a drag can start there too.
    return child == nullptr && canScroll() ? hitBox(point) : child;
}

void ScrollContainer::drawContent(RenderBatch& batch) {
    // The layout decides maxPosition_, on which the clipping and the bar depend.
    validateSelf();
    {
        // The inner block ends the clipping before the bar is drawn, as a style may put the bar
        // outside the box.
        const RenderBatch::Saved saved{batch};
        if (maxPosition_ > 0 && clips_) {
            batch.clip(Rect::of(size()));
        }
        Group::drawContent(batch);
    }
    drawScrollBar(batch);
}

bool ScrollContainer::isTakenFurtherIn(const Touch& touch) const {
    // Climbs from the touched object up to this container, looking for a nested one that is
    // already being dragged.
    for (const DisplayObject* object = touch.target.get(); object != nullptr && object != this;
         object = object->parent()) {
        const auto* inner = dynamic_cast<const ScrollContainer*>(object);
        if (inner != nullptr && inner->drag_ && inner->drag_->isDragging()) {
            return true;
        }
    }
    return false;
}

void ScrollContainer::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !drag_ && canScroll() && isLive()) {
        drag_.emplace(touch.id, along(touch.locationIn(*this)), touch.time);
    }
    // One finger drags at a time; others are ignored until it lifts.
    if (!drag_ || drag_->finger() != touch.id) {
        return;
    }
    drag_->moveTo(along(touch.locationIn(*this)), touch.time);
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        // Emptying drag_ first lets the glide and the next layout see that no finger holds the
        // content. A finger that did not drag ends here without effect.
        follow(touch);
    } else if (const DragTracker drag = *std::exchange(drag_, std::nullopt); drag.isDragging()) {
        // The content's position grows as the finger goes back, hence the minus. A cancelled touch
        // settles without a flick.
        letGo(touch.phase == TouchPhase::Ended ? -drag.velocity() : 0);
    }
}

void ScrollContainer::onWheel(const Wheel& wheel) {
    const double notches = wheel.notches.x + wheel.notches.y;
    if (wheel.taken || notches == 0 || drag_ || !canScroll() || !isLive()) {
        return;
    }
    wheel.taken = true;
    if (!snaps_) {
        // Quick notches add up from the glide's target, not from where the content is: two of them
        // from 0 lead to 180.
        glideTo(std::clamp(glideTarget_.value_or(position_) + notches * WHEEL_STEP, 0.0, maxPosition_), SETTLE);
    } else if (!glideTarget_) {
        // Notches during a page turn are swallowed, so that one spin of the wheel does not skip
        // pages.
        turnToPage(page_ + (notches > 0 ? 1 : -1));
    }
}

void ScrollContainer::follow(const Touch& touch) {
    if (!drag_->isDragging()) {
        if (isTakenFurtherIn(touch)) {
            drag_.reset();
            return;
        }
        const Point origin = localToGlobal({});
        // The length of one of the container's own units on the stage makes the threshold
        // independent of scale: at half size, 16 units are 8 pixels and not yet a drag.
        const double pixelsPerPoint = (localToGlobal({1, 0}) - origin).length();
        // A finger put down on a glide with some way left stops it at once, without having to
        // cross the threshold.
        const bool catchesGlide = glideTarget_ && std::abs(*glideTarget_ - position_) > DRAG_THRESHOLD;
        if (std::abs(drag_->distance()) * pixelsPerPoint < DRAG_THRESHOLD && !catchesGlide) {
            return;
        }
        stopGliding();
        drag_->startDragging();
        // Read after the glide has stopped; the finger's way is subtracted from this fixed place,
        // so the pull beyond an end does not build up from move to move.
        positionAtGrab_ = position_;
        Stage::instance().touches().claim(touch.id, *this);
    }
    if (drag_) {
        const double pulled = positionAtGrab_ - drag_->distance();
        const double within = std::clamp(pulled, 0.0, maxPosition_);
        // With an end at 200, a pull to 230 shows 200 + 30 * 0.33 = 209.9.
        moveTo(within + (pulled - within) * ELASTICITY);
    }
}

void ScrollContainer::letGo(double velocity) {
    // At least 1, because a box without a size would otherwise be divided by.
    const double box = std::max(along(size()), 1.0);
    const bool flicked = std::abs(velocity) > FLICK_SPEED * box;
    if (snaps_) {
        // At 660 in a box of 300 this is 2.2: a slow release goes to page 2, a flick forwards to
        // page 3 and a flick backwards to page 2.
        const double pages = position_ / box;
        turnToPage(static_cast<int>(!flicked       ? std::round(pages)
                                    : velocity > 0 ? std::ceil(pages)
                                                   : std::floor(pages)));
        return;
    }
    // The way that an ease-out of length GLIDE covers if it starts at this speed: 900 a second
    // gives 900 * 1.2 / 3 = 360. If only 180 are left, the glide takes 0.6 seconds.
    const double reach = flicked ? velocity * GLIDE.count() / EASE_OUT_START : 0;
    const double target = std::clamp(position_ + reach, 0.0, maxPosition_);
    // A glide that an end cuts short is as much quicker, so that it still sets off at the finger's speed.
    const Seconds duration = flicked ? GLIDE * ((target - position_) / reach) : 0s;
    // The lower bound also serves content let go beyond an end, where the duration comes out as
    // zero or negative.
    glideTo(target, std::clamp(duration, SETTLE, GLIDE));
}

void ScrollContainer::turnToPage(int page) {
    const double box = std::max(along(size()), 1.0);
    // Taking off LEAST_OVERFLOW keeps a rounding error from adding a page: with a box of 300, an
    // end at 600.4 still makes page 2 the last.
    page_ = std::clamp(page, 0, static_cast<int>(std::ceil((maxPosition_ - LEAST_OVERFLOW) / box)));
    // The last page may be shorter than the box, and then rests at the end.
    glideTo(std::min(page_ * box, maxPosition_), SETTLE);
}

void ScrollContainer::glideTo(double position, Seconds duration) {
    stopGliding();
    glideTarget_ = position;
    juggler()
        .tween(glide_, duration)
        .ownedBy(*this)
        .value(position_, position, [this](double now) { moveTo(now); })
        .ease(Ease::Out)
        .then([this] {
            // Cleared before the event, so that a listener finds the container at rest and may
            // start another scroll. The layout that is asked for puts the position back in range
            // if the content has changed meanwhile.
            glideTarget_.reset();
            invalidateLayout();
            dispatchEvent(SCROLL_COMPLETE);
        });
}

void ScrollContainer::stopGliding() {
    glide_.cancel();
    glideTarget_.reset();
}

void ScrollContainer::moveTo(double position) {
    if (position == position_) {
        return;
    }
    // The children are moved by the difference between the old and the new shift, which spares a
    // layout on every step.
    const Point before = shift();
    position_ = position;
    for (DisplayObject* child : children()) {
        child->setPosition(child->position() + shift() - before);
    }
    scrolled();
}

Insets ScrollContainer::scrollBarLane() const {
    const ScrollBarStyle style = Theme::instance().scrollBar(isHorizontal());
    const Size thickness = style.thumb.texture.size();
    // As far from the thumb as the thumb is from the edge; a bar that the style puts outside needs no lane.
    const auto lane = [](double margin, double thumb) { return std::max(0.0, margin + thumb + std::max(0.0, margin)); };
    // A padding of 4 and a thumb of 6 make a lane of 14; a padding of -8 makes none.
    return isHorizontal() ? Insets{.bottom = lane(style.padding.bottom, thickness.height)}
                          : Insets{.right = lane(style.padding.right, thickness.width)};
}

std::optional<Rect> ScrollContainer::scrollBarArea() const {
    // canScroll() also guarantees that maxPosition_ is above zero for the division below.
    if (!showsBar_ || !canScroll())
        return std::nullopt;
    const ScrollBarStyle style = Theme::instance().scrollBar(isHorizontal());
    const Rect track = style.padding.within(size());
    const Size thickness = style.thumb.texture.size();
    // A box of 300 with 600 more to scroll shows a third, so a track of 300 gets a thumb of 100.
    // At position 300 it has gone half of the remaining 200.
    const double visibleShare = along(size()) / (along(size()) + maxPosition_);
    const double length = std::max(along(track.size()) * visibleShare, style.shortestThumb);
    const double lead = (along(track.size()) - length) * std::clamp(position_ / maxPosition_, 0.0, 1.0);
    return isHorizontal() ? Rect{track.x + lead, track.bottom() - thickness.height, length, thickness.height}
                          : Rect{track.right() - thickness.width, track.y + lead, thickness.width, length};
}

void ScrollContainer::drawScrollBar(RenderBatch& batch) const {
    const std::optional<Rect> area = scrollBarArea();
    if (!area)
        return;
    // The thumb is no child, so neither the layout nor moveTo() shifts it with the content.
    SlicedImage thumb{Theme::instance().scrollBar(isHorizontal()).thumb};
    thumb.setPosition(area->topLeft());
    thumb.setSize(area->width, area->height);
    thumb.setAlpha(glideTarget_ || (drag_ && drag_->isDragging()) ? MOVING_BAR_ALPHA : RESTING_BAR_ALPHA);
    thumb.render(batch);
}

} // namespace hd
