/*
 * The setters put the new value in place before raising their event, so a listener that asks the
 * settings gets the new one. A change of view is only prepared here and takes effect when
 * SHOWED_BLACK_LOCK arrives. Stored profile options are laid over the current values.
 */
#include "game/data/GameSettings.h"

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/utils/ProfileUtil.h"
#include "platform/display/Stage.h"

namespace hd {

GameSettings::GameSettings() {
    ButtonActions::addEventListener(ButtonActionEvents::ENTER_TO_GAME, this, [this] {
        switchUnderCover({Container::StartScreen, Container::GameView});
    });
    ContainerInitializationProgress::addEventListener(
        ContainerInitializationEvent::RETURN_TO_START_SCREEN, this, [this] {
            if (!globalVars().isTutorial)
                switchUnderCover({Container::GameView, Container::StartScreen});
        });
}

void GameSettings::switchUnderCover(Change<Container> change) {
    // A switch still waiting for the cover is dropped first, so that of two requests in a row only
    // the later one is carried out.
    InitializationProgress::removeEventListener(InitializationEvent::SHOWED_BLACK_LOCK, this);
    InitializationProgress::once(InitializationEvent::SHOWED_BLACK_LOCK, this, [this, change] {
        activeContainer_ = change.newValue;
        dispatchEvent(ACTIVE_CONTAINER_CHANGED, change);
    });
}

void GameSettings::setGameMode(GameMode mode) {
    dispatchEvent(GAME_MODE_CHANGED, {std::exchange(gameMode_, mode), mode});
}

void GameSettings::setBabyMode(bool on) {
    dispatchEvent(BABY_MODE_CHANGED, {std::exchange(babyMode_, on), on});
}

void GameSettings::applyProfileOptions() {
    const Value stored = ProfileUtil::getActiveProfileSettings();
    isSwipeEnabled = stored["isSwipeEnabled"].asBool().value_or(isSwipeEnabled);
    errorsAllowed = stored["errorsAllowed"].asBool().value_or(errorsAllowed);
    flipCardManually = stored["flipCardManually"].asBool().value_or(flipCardManually);
    // A stored countdown of 12 exceeds MAX_COUNTDOWN and leaves the present value, while 0 is
    // accepted.
    backCounterTimerCount = stored["countdown"].asInt(0, MAX_COUNTDOWN).value_or(backCounterTimerCount);
    maxCardsShown = stored["cardNumber"].asInt(1, MAX_CARDS).value_or(maxCardsShown);
    // Goes through the setter, so BABY_MODE_CHANGED is raised on every call. It comes last, when
    // the other options are already in place for its listeners.
    setBabyMode(stored["isBabyModeEnabled"].asBool().value_or(babyMode_));
}

void GameSettings::setScale(DisplayObject& object) {
    object.setScale(baseScale());
}

double GameSettings::stageWidth() {
    return Stage::instance().stageWidth();
}

double GameSettings::stageHeight() {
    return Stage::instance().stageHeight();
}

double GameSettings::getBiggerSide() {
    return std::max(stageWidth(), stageHeight());
}

} // namespace hd
