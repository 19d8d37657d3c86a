/*
 * Elapsed time is `counted_` plus, while running, the time since `lastCheck_`, which also serves
 * as the running flag. Starting subscribes to the frames, and pausing unsubscribes.
 */
#include "game/data/Clock.h"

#include "platform/core/Scheduler.h"

namespace hd {

Clock::Clock(std::optional<Milliseconds> limit, Call onComplete, Call onProgress, TimeLine line)
    : line_(line), limit_(limit), onComplete_(std::move(onComplete)), onProgress_(std::move(onProgress)) {}

void Clock::startClock() {
    if (running())
        return;
    lastCheck_ = scheduler().now(line_);
    scheduler().addEventListener(ENTER_FRAME, &run_, [this] { onFrame(); });
}

void Clock::pauseClock() {
    // Must come before the reset, or the current stretch would be lost.
    counted_ = passedTime();
    lastCheck_.reset();
    run_.cancel();
}

void Clock::resetClock() {
    pauseClock();
    counted_ = {};
}

void Clock::destroy() {
    limit_.reset();
    onComplete_ = {};
    onProgress_ = {};
}

Milliseconds Clock::passedTime() const {
    return lastCheck_ ? counted_ + scheduler().now(line_) - *lastCheck_ : counted_;
}

void Clock::onFrame() {
    // Exactly at the limit is not yet overdue, and a negative limit never is.
    const bool overdue = limit_ && *limit_ >= 0ms && passedTime() > *limit_;
    // A copy, because the call may replace this very clock.
    if (const Call call = overdue ? onComplete_ : onProgress_)
        call();
}

} // namespace hd
