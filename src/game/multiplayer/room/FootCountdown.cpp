/*
 * Fades one footprint per second, then removes itself and tells its creator.
 */
#include "game/multiplayer/room/FootCountdown.h"

#include "views/game_view/FootTrail.h"

namespace hd {
namespace {

constexpr int STEPS = 3;
constexpr Milliseconds STEP_TIME = 1000ms;

} // namespace

FootCountdown::FootCountdown(std::function<void()> onComplete)
    : trail_(add<FootTrail>(STEPS)), timer_(*this, STEP_TIME, STEPS, [this] { onTick(); }),
      onComplete_(std::move(onComplete)) {
    setName("footCountdown");
    timer_.start();
}

void FootCountdown::onTick() {
    // Ticks 1, 2 and 3 fade steps 0, 1 and 2. Only the last one waits for its fade to end before
    // completing.
    const int step = timer_.currentCount() - 1;
    if (step < STEPS - 1)
        return trail_.fadeStep(step);
    trail_.fadeStep(step, [this] {
        removeFromParent();
        onComplete_();
    });
}

} // namespace hd
