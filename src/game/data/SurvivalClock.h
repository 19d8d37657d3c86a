#pragma once

#include "game/data/Clock.h"

#include <functional>
#include <optional>

namespace hd {

/// The time allowed for each card in Survival: it drives the dial, ticks when little is left, and shortens as the
/// player keeps being right.
class SurvivalClock {
public:
    /// What may stop the clock for a while. It runs when nothing holds it.
    enum class Hold { BetweenRounds, Pause };

    explicit SurvivalClock(std::function<void()> onTimeOut) : onTimeOut_(std::move(onTimeOut)) {}

    /// The limit that follows `limit` at a level-up.
    static Milliseconds nextLimit(Milliseconds limit);

    /// A new game begins in its first round.
    void startGame();
    /// Counts a right grab and winds the clock back; true when that was a level-up.
    bool nextCard();
    /// For good: only `startGame` sets it going again.
    void stop();
    void hold(Hold reason) { setHeld(reason, true); }
    void release(Hold reason) { setHeld(reason, false); }

private:
    void setHeld(Hold reason, bool held);
    bool isHeld() const { return heldBetweenRounds_ || heldByPause_; }
    void wind(Milliseconds limit);
    void tick();

    std::function<void()> onTimeOut_;
    std::optional<Clock> clock_;
    int rightGrabs_ = 0;
    bool ticking_ = false;
    bool heldBetweenRounds_ = false;
    bool heldByPause_ = false;
};

} // namespace hd
