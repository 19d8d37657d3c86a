/*
 * Turns a touch on one of the castle's entries into an open table. makeEntry ties a display object
 * to takeEntry, which sets the game up and then enters the table, or opens the profile screen
 * first when no profile is active. enterLastPlayedMode is a way in without a touch and takes the
 * mode from the active profile's settings. The paths hand their choices on through gameSettings(),
 * the flags of MainUI::instance() and events.
 */
#include "views/start_screen_animation/Entry.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"
#include "particles/Click.h"
#include "views/game_view/GameViewBackGround.h"
#include "views/start_screen_animation/StartScreenCues.h"

namespace hd {
namespace {

void prepareTable(GameMode mode) {
    gameSettings().setGameMode(mode);
    GameViewBackGround::setSkinIndexByGameMode(mode);
    GameActions::dispatchGameAction(gameSettings().isSingleplayerGame() ? GameActionsEvents::SHOW_GAME_TIMER
                                                                        : GameActionsEvents::HIDE_GAME_TIMER);
}

void enterTable() {
    ButtonActions::dispatchButtonAction(ButtonActionEvents::ENTER_TO_GAME);
}

/// The profile screen enters the table when it closes.
void askForProfile() {
    MainUI::instance().enterToGameAfterProfileCreation = true;
    MainUI::show(MainUI::PROFILE);
}

// The profile is looked up once, at the start, so that exactly one of askForProfile and enterTable
// runs, even if the calls between them should change the answer.
void takeDoor() {
    SoundController::playSound(SoundController::DOOR);
    const bool hasProfile = ProfileUtil::hasActiveProfile();
    if (!hasProfile)
        askForProfile();
    if (doorTeaches()) {
        prepareTable(GameMode::Hotseat);
        gameBus().dispatchEvent(GameEvent::INIT_INTERACTIVE_TUTORIAL);
    } else {
        gameBus().dispatchEvent(GameEvent::INIT_SINGLEPLAYER);
        prepareTable(GameMode::Survival);
    }
    if (hasProfile)
        enterTable();
    // The exchange clears the flag as it reads it, so one request shows the tutorial once.
    if (std::exchange(MainUI::instance().showTutorial, false))
        MainUI::showTutorialAfterBlackLock();
    gameSettings().isAloneAtDevide = true;
}

// The screen is queued in both cases; without a profile, the table itself waits for the flag that
// askForProfile sets.
void takeChimney(GameMode mode, MainUI::ScreenId screen) {
    prepareTable(mode);
    if (ProfileUtil::hasActiveProfile()) {
        enterTable();
    } else {
        MainUI::screenTransitionAnimation(MainUI::instance());
        askForProfile();
    }
    MainUI::showScreenAfterBlackLock(screen);
}

// Sets a table for one person and no computer players. It runs before takeChimney, so the options
// are in place by the time the table opens.
void setVsWorldOptions() {
    GameSettings& settings = gameSettings();
    settings.isAloneAtDevide = true;
    settings.setBabyMode(false);
    settings.flipCardManually = false;
    settings.backCounterTimerCount = 0;
    settings.maxCardsShown = GameSettings::MAX_CARDS;
    settings.playersNum = 1;
    settings.AIsNum = 0;
}

} // namespace

void takeEntry(Entry entry) {
    switch (entry) {
    case Entry::Door:
        return takeDoor();
    case Entry::RightChimney:
        return takeChimney(GameMode::Hotseat, MainUI::MULTIPLAYER);
    case Entry::LeftChimney:
        setVsWorldOptions();
        return takeChimney(GameMode::VsWorld, MainUI::VSWORLD);
    }
}

void makeEntry(DisplayObject& object, Entry entry) {
    object.addEventListener(DisplayObject::TOUCH, &object, [&object, entry](const Touch& touch) {
        // Only the start of a touch counts, so moving or lifting the finger does not take the
        // entry a second time.
        if (touch.phase != TouchPhase::Began)
            return;
        Click::click(object);
        object.setAlpha(1);
        takeEntry(entry);
    });
}

void enterLastPlayedMode() {
    const std::optional<GameMode> mode =
        parseGameMode(ProfileUtil::getActiveProfileSettings()["lastPlayedMode"].asString().value_or(""));
    if (mode)
        GameViewBackGround::setDefaultSkinByGameMode(*mode);
    enterTable();
    // An empty optional equals no mode, so a setting that could not be parsed falls through to the
    // tutorial, with no skin set before.
    if (mode == GameMode::VsWorld) {
        gameSettings().isAloneAtDevide = true;
        gameSettings().setGameMode(*mode);
        MainUI::showScreenAfterBlackLock(MainUI::VSWORLD);
    } else if (mode == GameMode::Hotseat) {
        gameSettings().setGameMode(*mode);
        MainUI::showScreenAfterBlackLock(MainUI::MULTIPLAYER);
    } else if (mode == GameMode::Survival) {
        gameBus().dispatchEvent(GameEvent::INIT_SINGLEPLAYER);
        gameSettings().setGameMode(*mode);
    } else {
        gameBus().dispatchEvent(GameEvent::INIT_INTERACTIVE_TUTORIAL);
    }
}

} // namespace hd
