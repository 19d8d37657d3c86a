#pragma once

#include "platform/display/Sprite.h"

#include <string_view>

namespace hd {

/// The timer dial, centred on its origin: a ring that fills clockwise from the top.
class TimerAnimation final : public Sprite {
public:
    TimerAnimation();

    /// From 0 to `GameTimerView::FULL`.
    void setTimerAnimatio(double value);

private:
    enum class Side { Left, Right };

    /// Returns the half's mask, which shows more of it the further it is turned.
    DisplayObject& addHalf(std::string_view picture, Side side);

    DisplayObject& leftMask_;
    DisplayObject& rightMask_;
};

} // namespace hd
