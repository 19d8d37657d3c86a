#pragma once

#include "platform/ui/Group.h"

namespace hd {

/// A note that stands beside a display object, follows it, and keeps within the stage. Its children are its content.
/// It takes no touches, and closes when its origin is gone.
class Callout : public Group {
public:
    static constexpr Event<> CLOSE{"close"};

    /// The side of the origin on which it stands. Any is the first with enough room: below, above, right or left.
    /// TopRight is that corner of the stage, wherever the origin is.
    enum class Direction { Any, Up, Down, Left, Right, TopRight };

    explicit Callout(DisplayObject& origin, Direction direction = Direction::Any);

    DisplayObject* origin() const { return origin_.get(); }
    /// Whether the next touch anywhere closes it, as it does at first.
    void setCloseOnTouch(bool closes) { closeOnTouch_ = closes; }
    /// Where its direction is Any, it stands where it covers least of its origin and of `objects`, and of those places
    /// where it covers least of `rather`; beside one side of the origin, centred or flush with one of its ends. What is
    /// not shown does not count.
    void keepClearOf(std::vector<Weak<DisplayObject>> objects, std::vector<Weak<DisplayObject>> rather = {}) {
        keepClear_ = std::move(objects);
        ratherClear_ = std::move(rather);
    }
    void setStageMargin(double margin) { stageMargin_ = margin; }

    /// Raises CLOSE and discards the callout.
    void close();

private:
    void follow();
    void onStageTouch(const Touch& touch);
    Point cornerBeside(const Rect& origin, Direction side) const;
    Direction roomiestSide(const Rect& origin, const Rect& free) const;
    /// Its top left corner where it covers least of what it is to keep clear of.
    Point clearestPlace(const Rect& origin, const Rect& free) const;
    /// Its top left corner moved as little as needed for it to lie within the free part of the stage.
    Point within(Point wanted, const Rect& free) const;

    Weak<DisplayObject> origin_;
    Direction direction_;
    std::vector<Weak<DisplayObject>> keepClear_;
    std::vector<Weak<DisplayObject>> ratherClear_;
    double stageMargin_ = 0;
    bool closeOnTouch_ = true;
    bool closed_ = false;
    /// Until it has been placed once, the touch that opened it may still be on its way up the tree.
    bool placed_ = false;
};

} // namespace hd
