#pragma once

#include "platform/display/Geometry.h"

namespace hd {

class DisplayObject;

/// Where the card lies: the point round which the countdown, the Go button, the dial and the messages are placed.
class CardPosition {
public:
    /// On the stage, for the present room and orientation.
    static Point getCentrCard();
    /// Centres an object on its parent's origin.
    static void setInCentr(DisplayObject& object);
};

} // namespace hd
