/*
 * Runs the break between rounds as a small state machine around one timer. Showing the counter
 * leads through `start` to a countdown, to immediate completion, or to a wait without a timer when
 * cards are flipped by hand. `counting_` says that a countdown is under way, even while it is
 * held, and `inGameInPause_` that a pause button has stopped it. Every start of the timer goes
 * through `runTimer`, which checks both flags. The pictures exist only after `build`, so the
 * counter must not be shown before that.
 */
#include "views/game_view/BackCounter.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "event/GameBus.h"
#include "event/InitializationProgress.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/CardPosition.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "platform/display/Image.h"
#include "views/game_view/FootTrail.h"
#include "views/game_view/Players.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {

BackCounter::BackCounter() : timer_(*this, GameSettings::backCounterTimerStep, Timer::ENDLESS, {}, TimeLine::Game) {
    globalVars().backCounter = this;
    // Calls the base class directly, since this class's own `setVisible` treats hiding as the end
    // of a round break and may raise BACK_COUNTER_COMPLETE.
    Sprite::setVisible(false);
    timer_.onTick([this] { trail_->fadeStep(timer_.currentCount()); });
    timer_.onComplete([this] { complete(); });
    InitializationProgress::once(InitializationEvent::GAME_VIEW_INICIALIZED, this, &BackCounter::build);
}

bool BackCounter::gameWithPauseButton() {
    return globalVars().players && globalVars().players->gameWithPauseButton();
}

bool BackCounter::inGameInPause() {
    return globalVars().backCounter && globalVars().backCounter->inGameInPause_;
}

void BackCounter::build() {
    cardBack_ = add<Image>(Assets::getReturnTexturFromAtlas(Assets::CARD_BACK));
    cardBack_->alignPivot();
    cardBack_->setScaleX(-1);
    cardBack_->setTouchable(false);
    resumeButton_ = addButton(Assets::RESUME_BUTTON, &BackCounter::resume);
    undoButton_ = addButton(Assets::UNDO_BUTTON, &BackCounter::undo);
    redoButton_ = addButton(Assets::REDO_BUTTON, &BackCounter::redo);
    layOut();

    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, &BackCounter::layOut);
    // After the Go button the counter stays until the figures are back, and must not cover the new card meanwhile.
    GameActions::addEventListener(GameActionsEvents::BACK_COUNTER_COMPLETE, this,
                                  [this] { cardBack_->setVisible(false); });
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_PAUSE_BUTTON, this, [this] { setPaused(true); });
    gameBus().addEventListener(GameEvent::GAME_RESET, this, &BackCounter::cancel);
    gameBus().addEventListener(GameEvent::GAME_RESUMED, this, &BackCounter::runTimer);
    gameBus().addEventListener(GameEvent::GAME_PAUSED, this, [this] {
        if (!multiplayer().isMultiplayerStarted())
            timer_.stop();
    });
}

Weak<DisplayObject> BackCounter::addButton(std::string_view picture, void (BackCounter::*action)()) {
    auto& button = add<Image>(Assets::getReturnTexturFromAtlas(picture));
    button.setName(std::string(picture));
    // Acts when the finger goes down, not when it lifts, and ignores touches while the settings
    // are open.
    button.addEventListener(TOUCH, this, [this, action](const Touch& touch) {
        if (touch.phase == TouchPhase::Began && !SettingsContainer::isOpen())
            (this->*action)();
    });
    return button;
}

void BackCounter::layOut() {
    const Point centre = CardPosition::getCentrCard();
    const double cardTop = centre.y - GameSettings::originalCardHeight * baseScale() / 2;
    cardBack_->setPosition(centre);
    // With the centre at x 500 and buttons 100 wide, resume is placed at 300 and undo at 600. Redo
    // shares undo's place, so at most one of the two may be visible.
    resumeButton_->setPosition(centre.x - 2 * resumeButton_->width(), cardTop);
    undoButton_->setPosition(centre.x + undoButton_->width(), cardTop);
    redoButton_->setPosition(undoButton_->position());
}

void BackCounter::setVisible(bool shown) {
    if (shown == visible())
        return;
    // Showing the counter after the game is over falls through to `complete`, which leaves it
    // hidden. Hiding raises the event only for a running countdown, a finished game or a way back
    // to the start screen; otherwise it just cancels.
    const bool over = GameViewController::gameIsOver();
    if (shown && !over)
        start();
    else if (counting_ || over || globalVars().toStartScreen)
        complete();
    else
        cancel();
}

void BackCounter::cancel() {
    timer_.reset();
    counting_ = false;
    inGameInPause_ = false;
    if (trail_)
        trail_->removeFromParent();
    Sprite::setVisible(false);
}

void BackCounter::complete() {
    // Everything is cleared before the event goes out, so a listener that hides the counter again
    // finds it hidden and causes no second completion.
    cancel();
    GameActions::dispatchGameAction(GameActionsEvents::BACK_COUNTER_COMPLETE);
}

void BackCounter::start() {
    Sprite::setVisible(true);
    GameActions::dispatchGameAction(GameActionsEvents::SHOW_BACK_COUNTER);
    // Clears what an earlier pause left behind. It cannot start the timer, as `counting_` is still
    // false, but it does show the card back, which is why that is hidden afterwards.
    setPaused(false);
    cardBack_->setVisible(false);

    const GameSettings& settings = gameSettings();
    if (!settings.flipCardManually || settings.isSingleplayerGame()) {
        if (settings.backCounterTimerCount <= 0 || settings.gameMode() == GameMode::Survival) {
            // Raised without `cancel`, so the counter stays visible until it is hidden from
            // outside. No pause button is offered in this case.
            GameActions::dispatchGameAction(GameActionsEvents::BACK_COUNTER_COMPLETE);
            return;
        }
        startCountdown(settings.backCounterTimerCount);
    }
    GameActions::dispatchGameAction(GameActionsEvents::SHOW_PAUSE_BUTTON);
}

void BackCounter::startCountdown(int seconds) {
    trail_ = add<FootTrail>(seconds);
    trail_->fadeStep(0);
    // Must be set before `runTimer`, which otherwise refuses to start.
    counting_ = true;
    timer_.setRepeatCount(seconds);
    runTimer();
}

// May be called at any time: it does nothing without a countdown, during a pause, or while the
// open settings hold the game. In HotseatOnline mode the settings do not hold it.
void BackCounter::runTimer() {
    const bool heldByMenu = SettingsContainer::isOpen() && gameSettings().gameMode() != GameMode::HotseatOnline;
    if (counting_ && !inGameInPause_ && !heldByMenu)
        timer_.start();
}

void BackCounter::setPaused(bool paused) {
    inGameInPause_ = paused;
    resumeButton_->setVisible(paused);
    undoButton_->setVisible(paused);
    // Hidden in both cases, so each pause begins by offering undo.
    redoButton_->setVisible(false);
    cardBack_->setVisible(!paused);
    if (trail_)
        trail_->setVisible(!paused);
    // The flag is already updated here, as `runTimer` reads it.
    paused ? timer_.stop() : runTimer();
}

void BackCounter::resume() {
    setPaused(false);
    GameActions::dispatchGameAction(GameActionsEvents::SHOW_PAUSE_BUTTON);
    ButtonActions::dispatchButtonAction(ButtonActionEvents::CLICK_RESUME_BUTTON);
}

// Undo and redo swap places after each press, so the round can be switched back and forth until
// the game is resumed.
void BackCounter::undo() {
    ButtonActions::dispatchButtonAction(ButtonActionEvents::CLICK_UNDO_BUTTON);
    undoButton_->setVisible(false);
    redoButton_->setVisible(true);
}

void BackCounter::redo() {
    ButtonActions::dispatchButtonAction(ButtonActionEvents::CLICK_REDO_BUTTON);
    undoButton_->setVisible(true);
    redoButton_->setVisible(false);
}

} // namespace hd
