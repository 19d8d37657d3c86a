#include "game/match/RoundFlow.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/AIPlayerData.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "platform/core/Random.h"
#include "views/GameView.h"
#include "views/game_view/AnimatedFiguresContainer.h"
#include "views/game_view/BackCounter.h"
#include "views/game_view/ButtonGo.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/CardRotate3D.h"
#include "views/game_view/CardsMotion.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/Player.h"
#include "views/game_view/Players.h"

namespace hd {

namespace {

/// So many refusals in a row mean that the source has no new card: an online list has been gone through more than once
/// by then, and chance would have found the last card of all.
constexpr int DRAWS_BEFORE_NEW_CYCLE = 10'000;

GameStatistics& statistics() {
    return GameViewController::instance().statistics();
}

bool isRoomGame() {
    return multiplayer().isGameStarted() && gameSettings().gameMode() == GameMode::HotseatOnline;
}

void recordScore(const PlayerData& player) {
    statistics().updateCards(player.name, player.score());
    statistics().updateallScore(player.name, player.allScore());
}

CardData randomCard(std::optional<bool> simple) {
    return CardData::getRandomCard(rng(), simple ? *simple : rng().chance(gameSettings().simpleCardProbobility()));
}

} // namespace

RoundFlow::RoundFlow(GameView& view) : view_(view) {
    gameBus().addEventListener(GameEvent::GAME_OVER, this, &RoundFlow::onGameOver);
    gameBus().addEventListener(GameEvent::GAME_PAUSED, this, &RoundFlow::onPaused);
    gameBus().addEventListener(GameEvent::GAME_RESUMED, this, &RoundFlow::onResumed);
    view.gameRun().addEventListener(GameEvent::ANSWER_GIVEN, this, &RoundFlow::onAnswer);
    GameActions::addEventListener(GameActionsEvents::TAKE_BONUS_POINTS, this, &RoundFlow::onBonus);
    GameActions::addEventListener(GameActionsEvents::BACK_COUNTER_COMPLETE, this, &RoundFlow::returnFigures);
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_GO_BUTTON, this, &RoundFlow::onGoButton);
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_UNDO_BUTTON, this, [this] { setUndone(true); });
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_REDO_BUTTON, this, [this] { setUndone(false); });
}

void RoundFlow::reset() {
    waits_.cancel();
    open_ = false;
    scores_ = {};
    view_.resetCard();
    if (const GlobalVars& views = globalVars(); views.gameTable) {
        clearFigures();
        views.backCounter->cancel();
        views.cardsMotion->cancel();
    }
}

void RoundFlow::clearFigures() {
    globalVars().animatedFiguresContainer->hideAllFigures();
    globalVars().gameTable->showAllFigures();
}

// A claim that was decided late has taken its figure after the others went back.
void RoundFlow::dealOrEndGame() {
    if (GameViewController::gameIsOver() || isDecidedByKnockout())
        return endGame();
    clearFigures();
    getNewCard({});
}

void RoundFlow::getNewCard(std::optional<bool> simple) {
    const std::optional<CardData> card = GameViewController::gameIsOver() ? std::nullopt : drawCard(simple);
    if (!card)
        return;
    open_ = true;
    scores_ = {};
    CardPlace& place = *globalVars().cardPlace;
    place.updateCard(*card);
    // A card that still lies face up, as it does when cards are turned by hand, is flipped all the same.
    view_.cardPlaceController().reset();
    view_.cardPlaceController().setCardVisible(true);
    place.setVisible(!view_.gameRun().paused());
    statistics().start();
    MainUI::log("GameViewController.getNewCard " + card->toString());
    gameBus().dispatchEvent(GameEvent::NEW_CARD, *card);
}

std::optional<CardData> RoundFlow::drawCard(std::optional<bool> simple) {
    GameRun& rules = view_.gameRun();
    for (int draws = 1;; ++draws) {
        const auto card = !simple && multiplayer().isGameStarted() ? multiplayer().getNextCard() : randomCard(simple);
        if (!card || !rules.checkCard(*card))
            return GameViewController::gameIsOver() ? std::nullopt : card;
        if (draws == DRAWS_BEFORE_NEW_CYCLE)
            rules.beginNewCycle();
    }
}

// Whoever was quick enough to grab while the card turned has had their turn.
void RoundFlow::cardRotateEffectEnd() {
    for (const PlayerPtr& player : view_.players()) {
        if (scores_.hasGrabbed(*player))
            continue;
        player->holdFigure.reset();
        if (auto* computer = dynamic_cast<AIPlayerData*>(player.get()); computer && open_)
            computer->getCard(view_.gameRun().currentCard.value());
    }
}

// A swipe that began in time is still judged after its round has been decided.
void RoundFlow::onAnswer(const Answer& answer) {
    PlayerData& player = *answer.player;
    statistics().giveAnswer(player.name, answer.correct, answer.roundTime);
    lastGrabWrong_ = !answer.correct;
    if (!answer.correct && !gameSettings().errorsAllowed) {
        player.setEnabled(false);
        gameBus().dispatchEvent(GameEvent::PLAYER_DISABLED, answer.player);
    }
    const bool costsNothing = !answer.correct && gameSettings().isSingleplayerGame();
    const int newScore = PlayerData::getNewScore(player.score(), answer.correct, answer.weight);
    scores_.apply(answer.player, costsNothing ? 0 : newScore - player.score());
    recordScore(player);
    if (Player* seat = globalVars().players->seatOf(player))
        seat->animateScoreField(answer.correct);

    if (answer.correct)
        endRound();
    else
        checkRoundOver();
}

bool RoundFlow::isTaken(FigureType figure) const {
    return std::ranges::any_of(
        view_.players(), [&](const PlayerPtr& player) { return player->holdFigure == figure && hasGrabbed(*player); });
}

void RoundFlow::checkRoundOver() {
    const auto isDone = [this](const PlayerPtr& player) { return scores_.hasGrabbed(*player) || !player->enabled(); };
    if (!scores_.changes().empty() && (enabledPlayers() <= 1 || std::ranges::all_of(view_.players(), isDone)))
        endRound();
}

// A game round one device is decided with its last grab, and stored then: a crash during the last round's flights
// must not take it.
void RoundFlow::endRound() {
    if (!gameSettings().isSingleplayerGame() && (enabledPlayers() <= 1 || view_.gameRun().isDeckFinished())) {
        GameViewController::setGameIsOver(true);
        if (gameSettings().gameMode() == GameMode::Hotseat && !GameViewController::isInteractiveTutorialStarted())
            view_.controller().settleGame();
    }
    if (!std::exchange(open_, false))
        return;
    GameActions::dispatchGameAction(GameActionsEvents::LOCK_FIGURES);
    gameBus().dispatchEvent(GameEvent::ROUND_OVER);
    statistics().stop();
    if (globalVars().animatedFiguresContainer->isSettled())
        turnCardBack();
    else
        AnimatedFiguresContainer::eventDispatcher().once(GameEvent::ANIMATION_FINISHED, &waits_,
                                                         [this] { turnCardBack(); });
}

void RoundFlow::turnCardBack() {
    if (GameViewController::gameIsOver() || gameSettings().flipCardManually)
        return pauseBetweenRounds();
    view_.cardRotation().once(CardRotate3D::hideCardEnd_effectEndHandler, &waits_, [this] { pauseBetweenRounds(); });
    view_.cardPlaceController().setCardVisible(false);
}

void RoundFlow::pauseBetweenRounds() {
    const GlobalVars& views = globalVars();
    for (const PlayerPtr& player : view_.players())
        if (scores_.changeOf(*player) == 0)
            views.cardsMotion->checkToAllUserReaction();

    const bool waitsForGo = gameSettings().flipCardManually && !gameSettings().isSingleplayerGame() &&
                            !multiplayer().isMultiplayerStarted() && !GameViewController::gameIsOver();
    // First, because a counter with nothing to count goes straight on to the next round, which resumes the clock.
    view_.gameRun().pauseSingleplayerTimers();
    views.cardPlace->setVisible(!view_.gameRun().paused());
    views.backCounter->setVisible(true);
    if (waitsForGo) {
        GameActions::dispatchGameAction(GameActionsEvents::SHOW_PAUSE_BUTTON);
        views.buttonGo->showInCorner();
        views.cardPlace->showCardObject(true);
    }
}

// In an online room the button means "ready", which is the room game's business.
void RoundFlow::onGoButton() {
    if (multiplayer().isMultiplayerStarted())
        return;
    if (GameRun::running())
        GameActions::dispatchGameAction(GameActionsEvents::BACK_COUNTER_COMPLETE);
    else
        view_.gameRun().startNewGame();
}

void RoundFlow::returnFigures() {
    globalVars().backCounter->cancel();
    if (GameViewController::gameIsOver())
        return isRoomGame() ? gameBus().dispatchEvent(GameEvent::NEW_ROUND) : endGame();
    AnimatedFiguresContainer::eventDispatcher().once(AnimatedFiguresContainer::FIGURES_RETURNED, &waits_,
                                                     [this] { onFiguresReturned(); });
    globalVars().animatedFiguresContainer->returnFigures();
}

// A grab made meanwhile may have decided the game already; the end of its own round will say so.
void RoundFlow::onFiguresReturned() {
    if (isRoomGame())
        return gameBus().dispatchEvent(GameEvent::NEW_ROUND);
    if (!GameRun::running() || GameViewController::gameIsOver())
        return;
    if (isDecidedByKnockout())
        return endGame();
    gameBus().dispatchEvent(GameEvent::NEW_ROUND);
    view_.gameRun().resumeSingleplayerTimers();
}

void RoundFlow::endGame() {
    const bool wrongAnswer = lastGrabWrong_ && gameSettings().gameMode() == GameMode::Survival;
    gameBus().dispatchEvent(GameEvent::GAME_OVER, {.wrongAnswer = wrongAnswer});
}

// Time can run out in the middle of anything. Whatever follows, such as Survival's offer to go on, is no time of play.
void RoundFlow::onGameOver() {
    GameViewController::setGameIsOver(true);
    waits_.cancel();
    open_ = false;
    statistics().stop();
    GameActions::dispatchGameAction(GameActionsEvents::LOCK_FIGURES);
}

void RoundFlow::setUndone(bool undone) {
    if (scores_.undone() == undone)
        return;
    GameActions::dispatchGameAction(GameActionsEvents::RESET_GAME, true);
    scores_.setUndone(undone, !gameSettings().errorsAllowed);
    for (const PlayerPtr& player : view_.players())
        recordScore(*player);
    if (undone)
        view_.gameRun().removeLastJackPoint(scores_.changes());
    else
        view_.gameRun().returnLastJackPoint(scores_.changes());
    globalVars().cardsMotion->resetCardsVector();
}

void RoundFlow::onBonus(const BonusPoints& points) {
    for (const PlayerPtr& player : view_.players()) {
        if (player->name == points.playerName) {
            player->setBonus(player->bonus() + points.bonus);
            recordScore(*player);
        }
    }
}

// The card is hidden so that a pause is no chance to study it.
void RoundFlow::onPaused() {
    if (!gameSettings().isTableActive() || !globalVars().cardPlace)
        return;
    globalVars().gameTable->setTouchable(false);
    if (!BackCounter::inGameInPause())
        globalVars().cardPlace->setVisible(false);
    statistics().pause();
}

// A decided card that is still to turn away stays out of sight until it has, unless it is there to be studied.
void RoundFlow::onResumed() {
    if (!gameSettings().isTableActive() || !GameRun::running())
        return;
    globalVars().cardPlace->setVisible(open_ || gameSettings().flipCardManually || !CardPlace::cardVisible());
    globalVars().gameTable->setTouchable(true);
    statistics().resume();
}

int RoundFlow::enabledPlayers() const {
    return static_cast<int>(std::ranges::count_if(view_.players(), &PlayerData::enabled));
}

bool RoundFlow::isDecidedByKnockout() const {
    return !gameSettings().errorsAllowed && enabledPlayers() <= (gameSettings().isSingleplayerGame() ? 0 : 1);
}

} // namespace hd
