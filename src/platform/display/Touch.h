#pragma once

#include "platform/core/Time.h"
#include "platform/core/Weak.h"
#include "platform/display/Geometry.h"

namespace hd {

class DisplayObject;

/// A finger begins, moves any number of times, and then ends or is cancelled (taken over by a scrolling container,
/// or cut short by going to the background).
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What one finger has just done. The mouse is one more finger. Positions are on the stage.
struct Touch {
    /// The same from a finger's beginning to its end, and different for fingers that are down together.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previousPosition;
    Point startPosition;
    /// On the scheduler's clock.
    Milliseconds time{};
    /// What the finger came down on, wherever it has gone since.
    Weak<DisplayObject> target;

    /// The position in an object's own coordinates.
    Point locationIn(const DisplayObject& space) const;
};

/// A turn of the mouse wheel, in notches; positive is towards the end of a list (right, down).
struct Wheel {
    Point position;
    Point notches;
    /// Set by the handler that uses the turn, to keep it from the containers further out.
    mutable bool taken = false;
};

} // namespace hd
