/*
 * Runs a scripted lesson at the table, from setup under a black lock to the change into Survival.
 * setUp seats the two players and subscribes to the game, and takeTable borrows the game options
 * once the lock is gone. After dealFirstCard the loop is deal, onAnswer, then nextCard at the new
 * round, with TutorialScript choosing the step, until Step::End brings the closing alert.
 * Subscriptions and timers of one run hang on run_, so end() can drop them together. started_
 * tells late callbacks whether the run still exists.
 */
#include "game/match/InteractiveTutorial.h"

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/AIPlayerData.h"
#include "game/data/GameSettings.h"
#include "game/data/PlayersPositionsCommander.h"
#include "game/match/TutorialHand.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ResourceManager.h"
#include "views/GameView.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/GameViewBackGround.h"
#include "views/game_view/Player.h"
#include "views/game_view/Players.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {

namespace {

using Step = TutorialScript::Step;

constexpr int PUPIL = 0;
constexpr int COMPUTER = 1;
constexpr Milliseconds PAUSE_AFTER_MISTAKE = 500ms;

const AIPlayerLevel& computerLevel() {
    return AIPlayerLevel::getLevelSettingsByLevel(AIPlayerLevel::LIGHT);
}

/// Null until the table has been built.
Player* seat(int index) {
    const Weak<Players>& seats = globalVars().players;
    return seats && index < std::ssize(seats->visualObjects()) ? seats->visualObjects()[index].get() : nullptr;
}

// Needs a current card, because value() is called without a check.
FigureType rightFigure() {
    return GameRun::instance().currentCard.value().correctFigure();
}

// The subscription belongs to the owner and not to a run, so it outlives the end of a tutorial. It
// is made before the lock is asked for, so that the event cannot be missed even if it comes at
// once.
void coverTable(const Owner& owner, std::function<void()> then) {
    InitializationProgress::once(InitializationEvent::SHOWED_BLACK_LOCK, &owner, [then = std::move(then)] {
        MainUI::hide();
        SettingsContainer::close();
        globalVars().gameTable->setTouchable(true);
        if (multiplayer().isMultiplayerStarted())
            multiplayer().deactivate();
        then();
    });
    InitializationProgress::showBlackLock();
    InitializationProgress::showLoaderLock();
}

} // namespace

InteractiveTutorial::InteractiveTutorial(GameView& view, Lineup& lineup, InGameHints& hints)
    : view_(view), lineup_(lineup), hints_(hints) {
    gameBus().addEventListener(GameEvent::INIT_INTERACTIVE_TUTORIAL, this, &InteractiveTutorial::setUp);
    gameBus().addEventListener(GameEvent::PREPARE_INTERACTIVE_TUTORIAL, this, &InteractiveTutorial::restartAtTable);
}

void InteractiveTutorial::storeSeats() {
    const auto slot = [](std::string_view type, std::string name) {
        return Value::map({{"type", type}, {"name", std::move(name)}});
    };
    Value slots = Value::list(
        {slot("human", ProfileUtil::getActiveProfileName()), slot(computerLevel().type, computerLevel().aiName())});
    // Two slots are filled above; with room for six players, four empty ones follow.
    while (slots.size() < GameSettings::MAX_PLAYERS)
        slots.push(slot("empty", ""));
    ProfileUtil::getActiveProfileSettings()
        .set("players", slots)
        .set("lastPlayedMode", toString(GameMode::Hotseat))
        .set(BEGUN, true);
}

// Writes the given options and returns those they replace, so the same function borrows the
// settings and later gives them back. The initializers are positional: they must keep the field
// order of Options, or two numbers could change places without a compile error.
InteractiveTutorial::Options InteractiveTutorial::exchangeOptions(const Options& options) {
    GameSettings& settings = gameSettings();
    const Options before{std::exchange(settings.playersNum, options.playersNum),
                         std::exchange(settings.AIsNum, options.AIsNum),
                         std::exchange(settings.errorsAllowed, options.errorsAllowed),
                         settings.babyMode(),
                         std::exchange(settings.flipCardManually, options.flipCardManually),
                         std::exchange(settings.backCounterTimerCount, options.backCounterTimerCount),
                         std::exchange(settings.maxCardsShown, options.maxCardsShown),
                         std::exchange(settings.isSwipeEnabled, options.isSwipeEnabled)};
    settings.setBabyMode(options.babyMode);
    return before;
}

// `isTutorial` is set, so the return to the start screen ends what was going on and leaves the table in its place.
void InteractiveTutorial::restartAtTable() {
    coverTable(*this, [this] {
        gameSettings().setGameMode(GameMode::Hotseat);
        // The reset and the return must go out before INIT_INTERACTIVE_TUTORIAL. They end a run
        // still under way, whereas after setUp has subscribed to them they would end the new one.
        gameBus().dispatchEvent(GameEvent::GAME_RESET);
        ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
        gameSettings().dispatchEvent(GameSettings::ACTIVE_CONTAINER_CHANGED,
                                     {Container::GameView, Container::GameView});
        GameViewBackGround::setSkinIndexByGameMode(GameMode::Hotseat);
        gameBus().dispatchEvent(GameEvent::INIT_INTERACTIVE_TUTORIAL);
        // Comes after the setup, because takeTable waits for the removal of the lock and setUp is
        // what subscribes it.
        uncoverWhenRoomIsLoaded([] { GameActions::dispatchGameAction(GameActionsEvents::HIDE_GAME_TIMER); });
    });
}

void InteractiveTutorial::setUp() {
    // Ends a run still going, so that its subscriptions are dropped and its borrowed options
    // returned before new ones are taken.
    end();
    started_ = true;
    script_ = {};
    storeSeats();
    lineup_.replace(
        {Lineup::ownPlayer(), std::make_shared<AIPlayerData>(computerLevel().aiName(), AIPlayerLevel::LIGHT)});

    // Owned by this object and not by run_, so it still fires if the run ends under the lock;
    // takeTable therefore checks started_ itself.
    InitializationProgress::once(InitializationEvent::REMOVED_BLACK_LOCK, this, &InteractiveTutorial::takeTable);
    view_.gameRun().addEventListener(GameEvent::ANSWER_GIVEN, &run_, [this](const Answer& grab) { onAnswer(grab); });
    const auto stop = [this] { end(); };
    ContainerInitializationProgress::once(ContainerInitializationEvent::RETURN_TO_START_SCREEN, &run_, stop);
    gameBus().once(GameEvent::GAME_RESET, &run_, stop);
    gameBus().once(GameEvent::GAME_OVER, &run_, stop);
    gameBus().once(GameEvent::DEACTIVATE_TUTORIAL, &run_, stop);
}

void InteractiveTutorial::takeTable() {
    // Both flags are cleared even if the run has ended in the meantime, hence before the check.
    globalVars().isTutorial = false;
    globalVars().toStartScreen = false;
    if (!started_ || !gameSettings().isTableActive())
        return;
    seat(COMPUTER)->setAlpha(Player::KNOCKED_OUT_ALPHA);
    // The profile's options are applied first, so that the exchange saves those as the settings
    // for end() to restore.
    gameSettings().applyProfileOptions();
    oldSettings_ = exchangeOptions({.playersNum = 1,
                                    .AIsNum = 1,
                                    .errorsAllowed = true,
                                    .babyMode = false,
                                    .flipCardManually = false,
                                    .backCounterTimerCount = 1,
                                    .maxCardsShown = GameSettings::MAX_CARDS,
                                    .isSwipeEnabled = false});
    GameActions::dispatchGameAction(GameActionsEvents::HIDE_GAME_TIMER);
    // Set before the call because showHints returns early in a tutorial and leaves the flag alone;
    // the seat tips then follow when the menus next hide.
    MainUI::instance().showInGameHints = true;
    hints_.showHints(true);
}

// Clearing started_ first makes a repeated or nested call return at once. Several events lead
// here, and a run may end at any stage, so the seat, the hand and the saved options are each
// checked before use.
void InteractiveTutorial::end() {
    if (!std::exchange(started_, false))
        return;
    run_.cancel();
    // Undoes the dimming from takeTable and the hiding from deal.
    if (Player* computer = seat(COMPUTER)) {
        computer->setVisible(true);
        computer->setAlpha(1);
    }
    if (hand_)
        hand_->removeFromParent();
    closeCallout();
    // Empties the saved options as it restores them, so they are put back once; a run that ended
    // before takeTable has none.
    if (oldSettings_)
        exchangeOptions(*std::exchange(oldSettings_, {}));
}

void InteractiveTutorial::dealFirstCard() {
    for (const int index : {PUPIL, COMPUTER}) {
        // A player whose deck position differs from the list index is moved, so that pupil and
        // computer sit at positions 0 and 1.
        if (view_.players()[index]->positionIndexInDeck != index) {
            seat(index)->setPosition(PlayersPositionsCommander::getAvatarsPositionsByDeckIndex(index).value());
            PlayersPositionsCommander::setNewAvatarPosition(*seat(index));
        }
    }
    Sprite& root = *globalVars().gpuContainer;
    // Inserted at the index of the hints container, which moves up by one, so the hints are drawn
    // over the hand. The root owns the hand; hand_ is a weak reference.
    hand_ = root.addChildAt(std::make_unique<TutorialHand>(), root.childIndex(*globalVars().tutorialHintsContainer));
    deal();
    showCallout("tutorial.page1");
}

void InteractiveTutorial::deal() {
    // Can end the tutorial before it returns, which removes the hand, hence the check of started_
    // right after it.
    view_.controller().getNewCard(script_.isNextCardSimple());
    if (!started_)
        return; // the deck has run out
    if (script_.handWasVisible())
        hand_->startMoving(rightFigure());
    // The computer stays out of sight until the pupil makes a mistake.
    seat(COMPUTER)->setVisible(false);
}

void InteractiveTutorial::onAnswer(const Answer& answer) {
    // The computer's own grab after a mistake arrives here too and must not advance the script.
    if (answer.player != view_.players()[PUPIL])
        return;
    hand_->stopMoving();
    // Read before the script takes the answer, so that it describes the card just played and not
    // the next one.
    const bool handWasVisible = script_.handWasVisible();
    const Step step = script_.onAnswer(answer.correct);
    // The next step waits for the new round. After a mistake the computer's grab comes in between:
    // 500 ms pass, then it takes the figure, at once or after the pupil's touch.
    gameBus().once(GameEvent::NEW_ROUND, &run_, [this, step] { nextCard(step); });
    if (!answer.correct) {
        scheduler().after(run_, PAUSE_AFTER_MISTAKE, [=, this] { onWrongAnswer(handWasVisible); });
    } else if (step != Step::NextSame) {
        closeCallout();
    }
}

// The computer takes the right figure. A player who had no help is first shown which one that is.
void InteractiveTutorial::onWrongAnswer(bool handWasVisible) {
    seat(COMPUTER)->setVisible(true);
    const auto takeRightFigure = [this] { view_.controller().giveFigure(COMPUTER, rightFigure()); };
    if (handWasVisible)
        return takeRightFigure();
    hand_->pulse(rightFigure());
    // Hung on run_, so a touch after the tutorial has ended makes no grab.
    ButtonActions::once(ButtonActionEvents::GPU_TOUCHED_BEGAN, &run_, [=, this] {
        hand_->hide();
        takeRightFigure();
    });
}

// At the end no further card is dealt. Otherwise the card comes first and the callout after it, so
// none opens if dealing has ended the run. Steps other than TaskTwo and NextFirst leave the
// callout as it is.
void InteractiveTutorial::nextCard(Step step) {
    if (step == Step::End)
        return showClosingAlert();
    deal();
    if (!started_)
        return;
    if (step == Step::TaskTwo)
        showCallout("tutorial.page2");
    else if (step == Step::NextFirst)
        showCallout("tutorial.page5");
}

void InteractiveTutorial::showCallout(std::string_view key) {
    closeCallout();
    callout_ = MainUI::showTutorialHint(localize(key), *seat(PUPIL));
}

void InteractiveTutorial::closeCallout() {
    if (callout_)
        callout_->close();
}

void InteractiveTutorial::showClosingAlert() {
    gameBus().dispatchEvent(GameEvent::GAME_PAUSED);
    Alert::show(localize("tutorial.end"), localize("settings.tutorial"),
                {{localize("settings.close"), guard([this] { goOnToSurvival(); })}});
}

void InteractiveTutorial::goOnToSurvival() {
    gameBus().dispatchEvent(GameEvent::TUTORIAL_CLOSED);
    ProfileUtil::store();
    globalVars().toStartScreen = false;
    coverTable(*this, [this] {
        // The reset ends the tutorial and restores the borrowed options. INIT_SINGLEPLAYER must
        // follow it, or the restored values would overwrite those of Survival.
        gameBus().dispatchEvent(GameEvent::GAME_RESET);
        gameBus().dispatchEvent(GameEvent::INIT_SINGLEPLAYER);
        GameActions::dispatchGameAction(GameActionsEvents::SHOW_GAME_TIMER);
        GameViewBackGround::setSkinIndexByGameMode(GameMode::Survival);
        ButtonActions::dispatchButtonAction(ButtonActionEvents::ENTER_TO_GAME);
        gameSettings().isAloneAtDevide = true;
        uncoverWhenRoomIsLoaded([this] { hints_.showHints(); });
    });
}

// Call it after the skin has been chosen, since it asks whether one is loading. If so, the lock
// stays until the skin has arrived; if not, it goes at once. In both cases then runs after the
// lock's removal has been requested.
void InteractiveTutorial::uncoverWhenRoomIsLoaded(std::function<void()> then) {
    const auto uncover = [then = std::move(then)] {
        InitializationProgress::removeBlackLock();
        then();
    };
    if (GameViewBackGround::loadingSkin())
        InitializationProgress::once(InitializationEvent::BACK_GROUND_SKIN_LOADED, this, uncover);
    else
        uncover();
}

} // namespace hd
