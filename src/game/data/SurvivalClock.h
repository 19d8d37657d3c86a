#pragma once

#include "game/data/Clock.h"

#include <functional>
#include <optional>

namespace hd {

/// The time allowed for each card in Survival: it drives the dial, ticks when little is left, and shortens as the
/// player keeps being right.
class SurvivalClock {
public:
    explicit SurvivalClock(std::function<void()> onTimeOut) : onTimeOut_(std::move(onTimeOut)) {}

    /// The limit that follows `limit` at a level-up.
    static Milliseconds nextLimit(Milliseconds limit);

    void startGame();
    /// Counts a right grab and winds the clock back; true when that was a level-up.
    bool nextCard();
    /// For good: only `startGame` sets it going again.
    void stop();
    void pause();
    void resume();

private:
    void wind(Milliseconds limit);
    void tick();

    std::function<void()> onTimeOut_;
    std::optional<Clock> clock_;
    int rightGrabs_ = 0;
    bool ticking_ = false;
};

} // namespace hd
