#pragma once

#include "platform/core/Time.h"

#include <algorithm>

namespace hd {

/// A run of quick right grabs: each adds a point more than the one before, and leaves less time for the next.
class BonusChain {
public:
    void addGrab() { bonus_ += grabs_++; }

    bool running() const { return grabs_ > 0; }
    /// The points collected so far.
    int bonus() const { return bonus_; }
    /// The time within which the next grab must come.
    Milliseconds window() const { return std::max(WINDOW_BASE - WINDOW_STEP * grabs_, 0ms); }
    /// How much of the window is gone after `passed`, from 0 to 1.
    double spent(Milliseconds passed) const { return passed < window() ? Seconds(passed) / window() : 1; }

private:
    static constexpr Milliseconds WINDOW_BASE = 3000ms;
    static constexpr Milliseconds WINDOW_STEP = 200ms;

    int grabs_ = 0;
    int bonus_ = 0;
};

} // namespace hd
