/*
 * Runs a single player's timed game on a fixed list of cards. `start` begins the match and its
 * clock, whose ticks move the timer display. When the time is up, `onTimeUp` raises GAME_OVER on
 * the game bus, and the game's own listener then takes the statistics, sends the score and
 * arranges for the results to be shown. `deactivate` closes both a finished game and one that is
 * broken off.
 */
#include "game/multiplayer/VsWorldGame.h"

#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/SoundController.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/ui/MainUI.h"
#include "game/utils/DB.h"
#include "game/utils/Encoder.h"
#include "views/GameView.h"
#include "views/game_view/ButtonGo.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/GameTimerView.h"
#include "views/game_view/SettingsContainer.h"

#include <cmath>

namespace hd {

namespace {

/// The corner menu is given this long to slide away before the results come.
constexpr Milliseconds LAST_MOMENT = 1s;

} // namespace

// A round of 120 s that is 45 s old leaves a game of 75 s. The timer is built from `countdown_`,
// which must therefore stay declared before `gameTimer_`.
VsWorldGame::VsWorldGame(GameView& gameView, const GameConfiguration& configuration)
    : gameView_(gameView), gameName_(configuration.gameName), cards_(configuration.cards),
      countdown_(configuration.gameTime - configuration.elapsedTime),
      gameTimer_(countdown_, guard([this] { onTimeUp(); }), guard([this] { onTick(); }), TimeLine::Real) {
    gameBus().dispatchEvent(GameEvent::INIT_VS_WORLD);
    multiplayer().setGameStarted(true);
    SoundController::playSound(SoundController::CLOCK, true, SoundController::Channel::Clock);
    // This listener and the next hang on `play_` and not on the game itself, so that `deactivate`
    // can drop them while the object lives on.
    GameActions::addEventListener(GameActionsEvents::BACK_COUNTER_COMPLETE, &play_,
                                  [this] { gameView_.controller().getNewCard(); });
    gameBus().addEventListener(GameEvent::GAME_OVER, &play_, [this] { onGameOver(); });
    multiplayer().dispatchEvent(MultiplayerEvent::MULTIPLAYER_CONFIGURED);
    globalVars().buttonGo->setVisible(false);
}

void VsWorldGame::chooseFigure(int playerIndex, FigureType figure, Milliseconds) {
    if (multiplayer().isGameStarted())
        gameView_.controller().giveFigure(playerIndex, figure);
}

std::optional<CardData> VsWorldGame::getNextCard() {
    // Besides having nothing to deal, an empty list would make the remainder below a division by
    // zero.
    if (cards_.empty())
        return std::nullopt;
    // Returns the card at the old index and moves the index on: three cards are dealt as 0, 1, 2,
    // 0 and so on.
    return cards_[std::exchange(curCardIndex_, (curCardIndex_ + 1) % cards_.size())];
}

void VsWorldGame::deactivate() {
    play_.cancel();
    stopClock();
    globalVars().cardPlace->setVisible(false);
    GameRun::setRunning(false);
    GameActions::dispatchGameAction(GameActionsEvents::HIDE_GAME_TIMER);
}

void VsWorldGame::start() {
    gameView_.gameRun().startNewGame();
    gameTimer_.startClock();
}

VsWorldStatistics VsWorldGame::getStatistics() const {
    const StatisticResult result = gameView_.controller().statistics().getGameResult(multiplayer().player());
    // The score is read from the first player in the view, the only one in this kind of game. The
    // time is the full length of the game, not what is left on the clock.
    return {.score = gameView_.players().front()->allScore(),
            .time = countdown_,
            .gameName = gameName_,
            .fastestAns = result.fastestAns,
            .longestAns = result.longestAns,
            .right = result.right,
            .wrong = result.wrong,
            .average = result.averageAnswerTime};
}

void VsWorldGame::onTick() {
    const Milliseconds passed = gameTimer_.passedTime();
    // The display gets the share of the game that has passed: 15 s into a game of 60 s gives a
    // quarter of `FULL`.
    globalVars().gameTimerView->setTimer(GameTimerView::FULL * (Seconds(passed) / countdown_));
    if (countdown_ - passed < LAST_MOMENT && SettingsContainer::isOpen())
        SettingsContainer::close();
}

void VsWorldGame::onTimeUp() {
    stopClock();
    SettingsContainer::close();
    // Goes through the bus instead of calling `onGameOver` directly, because the match controller
    // has to hear of the end as well.
    gameBus().dispatchEvent(GameEvent::GAME_OVER);
}

// The match controller has heard the event first, and has banked the pending bonus.
void VsWorldGame::onGameOver() {
    const VsWorldStatistics statistics = getStatistics();
    // Without a grab the fastest time is infinite, and no score goes to the board. The results are
    // still shown.
    if (std::isfinite(statistics.fastestAns))
        Multiplayer::app42().saveUserScore(*this, gameName_, Encoder::encode(multiplayer().player()), statistics.score);
    // The results show once the game is on the disk.
    DB::whenStored(*this, [statistics] {
        MainUI::show(MainUI::VSWORLD);
        multiplayer().dispatchEvent(MultiplayerEvent::MULTIPLAYER_TOURNAMENT_GAME_FINISHED, statistics);
    });
    // Cancels `play_`, and with it the listener that is running now. The wait for storage belongs
    // to the game object, so the results still come.
    deactivate();
}

void VsWorldGame::stopClock() {
    if (gameTimer_.running())
        SoundController::stopSound(SoundController::Channel::Clock);
    gameTimer_.resetClock();
}

} // namespace hd
