#pragma once

#include "platform/display/Sprite.h"

namespace hd {

class TimerAnimation;

/// The dial above the card that shows how much of a timed game's limit has passed. Its position is the dial's centre.
class GameTimerView final : public Sprite {
public:
    /// The value at which the time is over.
    static constexpr double FULL = 200;

    GameTimerView();

    /// Shows the dial, filled from 0 to `FULL`.
    void setTimer(double value);
    /// The bonus ring comes and goes with the dial.
    void setVisible(bool visible) override;

private:
    void build();
    void updatePosition();
    void showInTimedGames();
    void showEmpty();

    Weak<TimerAnimation> dial_;
};

} // namespace hd
