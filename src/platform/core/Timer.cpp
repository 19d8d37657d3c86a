#include "platform/core/Timer.h"

#include "platform/core/Scheduler.h"

namespace hd {

Timer::Timer(const Owner& owner, Milliseconds interval, int repeatCount, Callback onTick, TimeLine line)
    : owner_(owner), line_(line), interval_(interval), repeatCount_(repeatCount), onTick_(std::move(onTick)) {}

void Timer::start() {
    if (running_)
        return;
    running_ = true;
    due_ = scheduler().now(line_);
    arm();
}

void Timer::stop() {
    running_ = false;
    run_.cancel();
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::restart() {
    reset();
    start();
}

// Counting from when the last tick was due keeps the pace; a long stall is not made up for.
void Timer::arm() {
    const Milliseconds now = scheduler().now(line_);
    due_ = due_ + interval_ > now ? due_ + interval_ : now + interval_;
    scheduler().after(run_, due_ - now, owner_.guard([this] { tick(); }), line_);
}

void Timer::tick() {
    ++count_;
    const bool last = repeatCount_ != ENDLESS && count_ >= repeatCount_;
    if (last)
        running_ = false;
    else
        arm();

    // The tick may stop or destroy this timer, and then nothing completes.
    auto complete = run_.guard(owner_.guard(last && onComplete_ ? onComplete_ : Callback([] {})));
    if (const Callback callback = onTick_)
        callback();
    complete();
}

} // namespace hd
