/*
 * Winds a fresh `Clock` for every card and passes the elapsed share of its limit to the dial on
 * each tick. A right grab rewinds it, and every `stepsToChangeTime` grabs the limit drops a step.
 * Holds only pause the clock, whereas `stop` discards it, after which `nextCard` and the holds
 * leave it alone until `startGame`.
 */
#include "game/data/SurvivalClock.h"

#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "views/game_view/GameTimerView.h"

#include <algorithm>

namespace hd {

namespace {

struct Step {
    Milliseconds above;
    Milliseconds shortenBy;
};
constexpr Step SCHEDULE[] = {{5000ms, 2000ms}, {2000ms, 1000ms}, {1000ms, 500ms}};

void playTicking() {
    SoundController::playSound(SoundController::CLOCK, true, SoundController::Channel::Clock);
}

void stopTicking() {
    SoundController::stopSound(SoundController::Channel::Clock);
}

} // namespace

Milliseconds SurvivalClock::nextLimit(Milliseconds limit) {
    // The first row whose bound lies strictly below the limit applies, so the rows must run from
    // high to low: 6000 ms becomes 4000, but 5000 falls to the second row and becomes 4000 too.
    // From 1000 ms down the limit stays.
    for (const auto& [above, shortenBy] : SCHEDULE)
        if (limit > above)
            return std::max(limit - shortenBy, GameSettings::minSurvivalTime);
    return limit;
}

void SurvivalClock::startGame() {
    rightGrabs_ = 0;
    heldBetweenRounds_ = false;
    wind(GameSettings::startSurvivalTime);
}

bool SurvivalClock::nextCard() {
    if (!clock_)
        return false;
    const bool levelUp = ++rightGrabs_ % GameSettings::stepsToChangeTime == 0;
    // Read before `wind`, which destroys the clock that holds it.
    const Milliseconds limit = *clock_->setTime();
    wind(levelUp ? nextLimit(limit) : limit);
    return levelUp;
}

void SurvivalClock::wind(Milliseconds limit) {
    stop();
    const auto timeOut = [this] {
        stop();
        onTimeOut_();
    };
    clock_.emplace(limit, timeOut, [this] { tick(); });
    if (!isHeld())
        clock_->startClock();
}

void SurvivalClock::stop() {
    clock_.reset();
    if (std::exchange(ticking_, false))
        stopTicking();
}

// Only the last of the holds to go sets the clock going again.
void SurvivalClock::setHeld(Hold reason, bool held) {
    (reason == Hold::BetweenRounds ? heldBetweenRounds_ : heldByPause_) = held;
    if (!clock_ || clock_->running() == !isHeld())
        return;
    if (isHeld()) {
        clock_->pauseClock();
        // `ticking_` stays set during a hold, so that the release knows to bring the sound back.
        if (ticking_)
            stopTicking();
    } else {
        clock_->resumeClock();
        if (ticking_)
            playTicking();
    }
}

void SurvivalClock::tick() {
    const Milliseconds passed = clock_->passedTime();
    const Milliseconds limit = *clock_->setTime();
    // The sound loops, so it is started once per card; `stop` clears the flag for the next.
    if (limit - passed < GameSettings::timeLeftSurvivalToPlaySound && !std::exchange(ticking_, true))
        playTicking();
    globalVars().gameTimerView->setTimer(GameTimerView::FULL * passed / limit);
}

} // namespace hd
