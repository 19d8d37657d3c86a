#pragma once

#include "platform/display/Touch.h"

#include <map>
#include <vector>

namespace hd {

/// Follows the fingers on the stage and tells each one's target and its ancestors what it does. A finger stays with
/// those that it came down on, even when they are hidden or made untouchable meanwhile.
class TouchRouter {
public:
    explicit TouchRouter(DisplayObject& root) : root_(root) {}

    /// Makes `taker`, an ancestor of a finger's target, its target; those below are told that it is cancelled.
    /// This is how a list that starts to scroll takes a finger from the button on which it began.
    void claim(int id, DisplayObject& taker);

    // For the runtime.
    void begin(int id, Point position);
    void move(int id, Point position);
    void end(int id, Point position);
    void cancelAll();
    void turnWheel(Point position, Point notches);

private:
    using Chain = std::vector<Weak<DisplayObject>>;

    struct Finger {
        Touch touch;
        Chain chain;
    };

    Chain chainAt(Point position) const;
    void update(int id, TouchPhase phase, Point position);

    DisplayObject& root_;
    std::map<int, Finger> fingers_;
};

} // namespace hd
