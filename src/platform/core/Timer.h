#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Time.h"

#include <functional>

namespace hd {

/// Ticks at an interval, for ever or a given number of times. Keep it as a member: it stops with its owner.
class Timer {
public:
    using Callback = std::function<void()>;
    static constexpr int ENDLESS = 0;

    Timer(const Owner& owner, Milliseconds interval, int repeatCount = ENDLESS, Callback onTick = {},
          TimeLine line = TimeLine::Real);

    void onTick(Callback callback) { onTick_ = std::move(callback); }
    /// Called after the last tick of a counted timer.
    void onComplete(Callback callback) { onComplete_ = std::move(callback); }

    /// Begins a whole new interval; does nothing while running.
    void start();
    /// Stops, and keeps the count.
    void stop();
    /// Stops, and clears the count.
    void reset();
    void restart();

    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    /// Takes effect from the next interval on.
    void setInterval(Milliseconds interval) { interval_ = interval; }

private:
    void arm();
    void tick();

    const Owner& owner_;
    TimeLine line_;
    Milliseconds interval_;
    int repeatCount_;
    Callback onTick_;
    Callback onComplete_;
    Milliseconds due_{};
    int count_ = 0;
    bool running_ = false;
    Scope run_;
};

} // namespace hd
