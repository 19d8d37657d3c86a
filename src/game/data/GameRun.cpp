/*
 * Cards come in through checkCard, which turns away repeats within a cycle, and grabs through
 * checkAnswer, which judges them against the current card and raises ANSWER_GIVEN. Single-player
 * answers feed the bonus chain and, in Survival, drive the survival clock; in the other games they
 * go through the jackpot. A card has to be accepted before an answer can be judged. Pausing
 * arrives as bus events and affects both the round timer and the survival clock.
 */
#include "game/data/GameRun.h"

#include "event/GameActions.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/utils/ProfileUtil.h"
#include "platform/runtime/Runtime.h"
#include "views/game_view/BonusGame.h"
#include "views/game_view/GameTimerView.h"

#include <algorithm>

namespace hd {

namespace {

void countStreak(const PlayerData& player, bool correct) {
    constexpr std::string_view STREAK = "grabs_without_error";
    // A stored streak above this limit reads as absent, so a count that reaches 1,000,000,001
    // starts again at 1.
    constexpr int LONGEST = 1'000'000'000;
    if (player.name != ProfileUtil::getActiveProfileName() || gameSettings().babyMode())
        return;
    Value statistics = ProfileUtil::getActiveProfileStatistics();
    statistics.set(STREAK, correct ? statistics[STREAK].asInt(0, LONGEST).value_or(0) + 1 : 0);
}

void feedBonusChain(const Answer& answer) {
    if (answer.correct)
        globalVars().bonusGame->updateByCorrectAnswer(answer.player->name);
    else
        globalVars().bonusGame->updateByWrongAnswer();
}

} // namespace

// The callback ends the game with timerCompleted set, which tells this ending apart from the plain
// GAME_OVER that checkCard sends for a finished deck.
GameRun::GameRun() : survivalClock_([] { gameBus().dispatchEvent(GameEvent::GAME_OVER, {.timerCompleted = true}); }) {
    gameBus().addEventListener(GameEvent::GAME_PAUSED, this, &GameRun::onPaused);
    gameBus().addEventListener(GameEvent::GAME_RESUMED, this, &GameRun::onResumed);
    // A game on this device waits for its player in the background; an online game goes on with the others.
    runtime().addEventListener(Runtime::DEACTIVATE, this,
                               [] { scheduler().holdGameTime(!multiplayer().isMultiplayerStarted()); });
    runtime().addEventListener(Runtime::ACTIVATE, this, [] { scheduler().holdGameTime(false); });
    // The deactivation handler decides only at the moment it runs, so an online game that starts
    // while game time is held has to lift that hold itself.
    gameBus().addEventListener(MultiplayerEvent::MULTIPLAYER_STARTED, this, [] { scheduler().holdGameTime(false); });
}

void GameRun::startNewGame() {
    if (gameSettings().isSingleplayerGame())
        GameActions::dispatchGameAction(GameActionsEvents::SHOW_GAME_TIMER);
    if (gameSettings().gameMode() == GameMode::Survival)
        survivalClock_.startGame();
    running_ = true;
    cardShown = true;
    // The list is emptied before the new cycle begins, so that cycleStart_ becomes 0. The other
    // way round it would point past the end, and the unsigned subtraction in checkCard would wrap.
    givenCards_.clear();
    beginNewCycle();
    GameActions::dispatchGameAction(GameActionsEvents::HIDE_AVATAR_SETTINGS);
    gameBus().dispatchEvent(GameEvent::GAME_STARTED);
}

void GameRun::resetGame() {
    paused_ = false;
    survivalClock_.stop();
    // Without this, a game reset while paused would leave its Pause hold on the clock for the next
    // one.
    survivalClock_.release(SurvivalClock::Hold::Pause);
    jackpot_ = 0;
    running_ = false;
    cardShown = false;
    GameActions::dispatchGameAction(GameActionsEvents::RESET_GAME, false);
}

// Counts the cards of the whole game, across cycles. Single-player games have no such limit.
bool GameRun::isDeckFinished() const {
    return !gameSettings().isSingleplayerGame() && std::ssize(givenCards_) >= gameSettings().maxCardsShown;
}

bool GameRun::checkCard(const CardData& card) {
    if (isDeckFinished()) {
        gameBus().dispatchEvent(GameEvent::GAME_OVER);
        return false;
    }
    // Once every different card has been dealt, a new cycle starts; otherwise each further draw
    // would be refused as a repeat. Outside baby mode the 121st card of a game finds 120 in the
    // cycle and moves cycleStart_ to 120.
    const std::size_t differentCards = gameSettings().babyMode() ? CardData::CARDS_OF_A_KIND : GameSettings::MAX_CARDS;
    if (givenCards_.size() - cycleStart_ >= differentCards)
        beginNewCycle();
    if (std::ranges::count(std::span(givenCards_).subspan(cycleStart_), card) > 0)
        return true;

    givenCards_.push_back(card);
    currentCard = card;
    roundTimer_.resetClock();
    // A card dealt during a pause gets a reset but standing timer, and onResumed sets it going.
    if (!paused_)
        roundTimer_.startClock();
    return false;
}

// The player must not be null, and value() throws if no card has been accepted yet.
void GameRun::checkAnswer(FigureType figure, const PlayerPtr& player, std::optional<Milliseconds> roundTime) {
    const Answer answer{.correct = figure == currentCard.value().correctFigure(),
                        .player = player,
                        .roundTime = roundTime.value_or(roundTimer_.passedTime())};
    countStreak(*player, answer.correct);
    if (!gameSettings().isSingleplayerGame())
        return judgeHotseat(answer);

    feedBonusChain(answer);
    if (gameSettings().gameMode() == GameMode::Survival)
        judgeSurvival(answer);
    else
        dispatchEvent(GameEvent::ANSWER_GIVEN, answer);
}

void GameRun::judgeSurvival(const Answer& answer) {
    if (!answer.correct) {
        // The game is marked as over and the clock stopped before ANSWER_GIVEN goes out, so
        // listeners already find the final state.
        GameViewController::setGameIsOver(true);
        survivalClock_.stop();
    } else if (survivalClock_.nextCard()) {
        dispatchEvent(GameEvent::SURVIVAL_LEVEL_UP);
    }
    dispatchEvent(GameEvent::ANSWER_GIVEN, answer);
    globalVars().gameTimerView->setTimer(0);
}

// The jackpot holds the cards that wrong grabs have cost since the last right one. An online room keeps its own.
void GameRun::judgeHotseat(Answer answer) {
    // A player without cards has nothing to lose, so the wrong grab adds nothing. Two costly wrong
    // grabs make the jackpot 2; the next right one then weighs 3 and reports 2 stolen cards.
    if (!answer.correct && answer.player->score() > 0 && !Multiplayer::instance().isMultiplayerStarted())
        ++jackpot_;
    answer.weight = jackpot_ + 1;
    dispatchEvent(GameEvent::ANSWER_GIVEN, answer);
    if (answer.correct)
        gameBus().dispatchEvent(GameEvent::CARDS_STOLEN, std::exchange(jackpot_, 0));
}

// Works out from the score changes what a round did to the jackpot: each loser put one card in,
// and a winner of n cards took n - 1, the remaining one being the ordinary win. Changes of -1, 0
// and 3 give 1 - 2 = -1, so undoing that round raises the jackpot by 1.
int GameRun::jackpotChange(std::span<const int> changes) {
    int total = 0;
    for (const int change : changes) {
        if (change < 0)
            ++total;
        else if (change > 0)
            total -= change - 1;
    }
    return total;
}

void GameRun::pauseSingleplayerTimers() {
    survivalClock_.hold(SurvivalClock::Hold::BetweenRounds);
}

void GameRun::resumeSingleplayerTimers() {
    if (running_)
        survivalClock_.release(SurvivalClock::Hold::BetweenRounds);
}

// A pause between two rounds leaves the clock standing until the next round begins.
void GameRun::onPaused() {
    paused_ = true;
    survivalClock_.hold(SurvivalClock::Hold::Pause);
    roundTimer_.pauseClock();
}

void GameRun::onResumed() {
    paused_ = false;
    survivalClock_.release(SurvivalClock::Hold::Pause);
    roundTimer_.resumeClock();
}

} // namespace hd
