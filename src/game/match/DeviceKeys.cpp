/*
 * Decides what the Back and Menu keys do, from the state of the cover, the table, the menus and
 * the popups. Back is taken and given up as the cover comes and goes, while Menu stays taken from
 * the start. Both handlers first ask `isTableInFront`, and otherwise let the key press pass
 * without effect.
 */
#include "game/match/DeviceKeys.h"

#include "event/ContainerInitializationProgress.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "platform/display/Stage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ResourceManager.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {

namespace {

void leaveTable() {
    if (multiplayer().isMultiplayerStarted())
        multiplayer().deactivate();
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
}

} // namespace

DeviceKeys::DeviceKeys() {
    InitializationProgress::addEventListener(InitializationEvent::SHOW_BLACK_LOCK, this, [this] { onCover(true); });
    InitializationProgress::addEventListener(InitializationEvent::REMOVED_BLACK_LOCK, this, [this] { onCover(false); });
    Stage::instance().keyboard().take(Key::Menu, *this, [this] { onMenu(); });
}

// At the castle Back is left to the runtime, which quits.
void DeviceKeys::onCover(bool covered) {
    covered_ = covered;
    Keyboard& keyboard = Stage::instance().keyboard();
    // Back is taken under the cover even when no table is active: `onBack` then swallows it, and
    // it cannot quit the application halfway through a change of screen.
    if (covered || gameSettings().isTableActive())
        keyboard.take(Key::Back, *this, [this] { onBack(); });
    else
        keyboard.release(Key::Back, *this);
}

bool DeviceKeys::isTableInFront() const {
    return !covered_ && gameSettings().isTableActive() && !MainUI::instance().visible() &&
           globalVars().popupContainer->numChildren() == 0;
}

void DeviceKeys::onBack() {
    if (!isTableInFront())
        return;
    // One press undoes one thing: open settings are closed first, a running game is left only
    // after a question, and a finished one at once.
    if (SettingsContainer::isOpen())
        SettingsContainer::close();
    else if (GameRun::running())
        Alert::show(localize("are_you_sure"), localize("quit_game"),
                    {{localize("game.popup.yes"), leaveTable}, {localize("game.popup.no")}});
    else
        leaveTable();
}

void DeviceKeys::onMenu() {
    // The settings are untouchable while the results are on their way in, when the menus may still
    // be hidden and the table counts as in front.
    if (isTableInFront() && globalVars().settingsContainer->touchable())
        SettingsContainer::setOpen(!SettingsContainer::isOpen());
}

} // namespace hd
