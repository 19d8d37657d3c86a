/*
 * Keeps a finger's recent places so that its speed reflects only the last 0.1 seconds.
 */
#include "platform/ui/DragTracker.h"

namespace hd {
namespace {

constexpr Seconds VELOCITY_WINDOW = 0.1s;

} // namespace

DragTracker::DragTracker(int finger, double place, Seconds time)
    : finger_(finger), start_(place), samples_{{place, time}} {}

void DragTracker::moveTo(double place, Seconds time) {
    samples_.push_back({place, time});
    // The sample just added has age 0, so the queue never runs empty. With samples at 0, 0.05 and
    // 0.12 s, the first is dropped.
    while (time - samples_.front().time > VELOCITY_WINDOW) {
        samples_.pop_front();
    }
}

double DragTracker::velocity() const {
    const Seconds passed = samples_.back().time - samples_.front().time;
    // A single sample left gives no time span, hence 0.
    return passed > 0s ? (samples_.back().place - samples_.front().place) / passed.count() : 0;
}

} // namespace hd
