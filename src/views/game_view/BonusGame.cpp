/*
 * Ties a chain of correct answers to a clock that limits the time for the next one. Each correct
 * answer extends the chain and replaces the clock; a wrong answer or an expired clock banks the
 * bonus and empties both. `showChain` brings the ring in line with this state and is called after
 * each change.
 */
#include "views/game_view/BonusGame.h"

#include "event/GameActions.h"
#include "event/GameBus.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "views/game_view/BonusRing.h"
#include "views/game_view/GameTimerView.h"

namespace hd {

BonusGame::BonusGame() {
    globalVars().bonusGame = this;
    setTouchable(false);
    InitializationProgress::addEventListener(InitializationEvent::GAME_TIMER_VIEW_INITIALIZED, this,
                                             &BonusGame::updatePosition);
    gameBus().addEventListener(GameEvent::GAME_RESET, this, &BonusGame::reset);
    gameBus().addEventListener(GameEvent::GAME_PAUSED, this, [this] { setPaused(true); });
    gameBus().addEventListener(GameEvent::GAME_RESUMED, this, [this] { setPaused(false); });
}

void BonusGame::updateByCorrectAnswer(const std::string& playerName) {
    playerName_ = playerName;
    chain_.addGrab();
    // A new clock per grab restarts the window, with the length the chain now gives.
    window_.emplace(
        chain_.window(), [this] { timerComplete(); }, [this] { showChain(); });
    window_->startClock();
    showChain();
}

void BonusGame::updateByWrongAnswer() {
    timerComplete();
    reset();
}

void BonusGame::timerComplete() {
    // Read first, because `endChain` empties the chain.
    const int bonus = chain_.bonus();
    endChain();
    if (bonus > 0)
        GameActions::dispatchGameAction(GameActionsEvents::TAKE_BONUS_POINTS, {playerName_, bonus});
}

void BonusGame::reset() {
    paused_ = false;
    endChain();
}

void BonusGame::endChain() {
    chain_ = {};
    window_.reset();
    showChain();
}

void BonusGame::nextStep() {
    if (ring_ && !paused_)
        ring_->turn();
}

void BonusGame::updatePosition() {
    // The event may come again; the ring is then only moved.
    if (!ring_)
        ring_ = add<BonusRing>();
    ring_->setPosition(globalVars().gameTimerView->position());
    showChain();
}

void BonusGame::showChain() {
    if (!ring_)
        return;
    if (chain_.running())
        ring_->showWindow(chain_.bonus(), chain_.spent(window_->passedTime()));
    else
        ring_->showRest();
    // `showWindow` sets the fire-flies playing, so the hold has to follow it.
    if (paused_)
        ring_->holdFireFlies();
}

void BonusGame::setPaused(bool paused) {
    // Kept even without a window, since it also stops the ring from turning.
    paused_ = paused;
    if (!window_)
        return;
    if (paused)
        window_->pauseClock();
    else
        window_->resumeClock();
    showChain();
}

} // namespace hd
