#pragma once

#include "game/data/BonusChain.h"
#include "game/data/Clock.h"
#include "platform/display/Sprite.h"

#include <optional>
#include <string>

namespace hd {

class BonusRing;

/// Runs the bonus chain of the timed games, shows it on the timer dial, and banks it with TAKE_BONUS_POINTS.
class BonusGame final : public Sprite {
public:
    BonusGame();

    void updateByCorrectAnswer(const std::string& playerName);
    /// Ends the chain, and banks what it has collected.
    void updateByWrongAnswer();
    /// Closes the window now, and banks likewise.
    void timerComplete();
    /// Ends the chain without banking.
    void reset();

    void nextStep();

private:
    void endChain();
    void updatePosition();
    void showChain();
    void setPaused(bool paused);

    BonusChain chain_;
    std::string playerName_;
    std::optional<Clock> window_;
    bool paused_ = false;
    Weak<BonusRing> ring_;
};

} // namespace hd
