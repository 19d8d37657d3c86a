#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Time.h"

#include <functional>
#include <optional>

namespace hd {

/// A stopwatch that runs on the frames and can be paused, with an optional limit.
///
/// While it runs it makes one call in every frame: the progress call up to the limit, and the completion call from
/// then on, until it is reset or destroyed. It counts game time, unless it is made to count real time, as the clocks
/// of an online game and of the calendar are.
class Clock {
public:
    using Call = std::function<void()>;

    explicit Clock(std::optional<Milliseconds> limit = {}, Call onComplete = {}, Call onProgress = {},
                   TimeLine line = TimeLine::Game);

    /// Goes on from the time counted so far.
    void startClock();
    void pauseClock();
    void resumeClock() { startClock(); }
    /// Stops at zero.
    void resetClock();
    /// Drops the limit and both calls.
    void destroy();

    bool running() const { return lastCheck_.has_value(); }
    Milliseconds passedTime() const;
    /// The limit.
    std::optional<Milliseconds> setTime() const { return limit_; }

private:
    void onFrame();

    TimeLine line_;
    std::optional<Milliseconds> limit_;
    Call onComplete_;
    Call onProgress_;
    Milliseconds counted_{};
    std::optional<Milliseconds> lastCheck_;
    Scope run_;
};

} // namespace hd
