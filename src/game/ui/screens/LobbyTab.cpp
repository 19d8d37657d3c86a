/*
 * Signs the player in for the multiplayer tabs and passes control on through callbacks. A tab
 * gives signIn() or endOnlineGame() its next step, which runs at once or when the sign-in or
 * shutdown is done. cancelPending() drops such waiting steps, and enterGame() hands over the
 * finished configuration and closes the screen.
 */
#include "game/ui/screens/LobbyTab.h"

#include "game/data/GameConfiguration.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"

namespace hd {

LobbyTab::LobbyTab(NextScreenData& nextScreenData, std::string tabId)
    : info(add<Label>("", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)) {
    info.setName("info");
    authentication_.addEventListener(MultiplayerEvent::AUTHENTICATION_PROGRESS, this, &LobbyTab::showInfo);
    authentication_.addEventListener(MultiplayerEvent::AUTHENTICATION_FAILED, this, [this](const std::string& message) {
        showInfo(message);
        onAuthenticationFailed();
    });
    authentication_.addEventListener(MultiplayerEvent::AUTHENTICATION_INVALID_NAME, this,
                                     [&nextScreenData, tabId = std::move(tabId)] {
                                         // Notes where to return to before the rename screen
                                         // opens.
                                         nextScreenData.nextScreenId = MainUI::MULTIPLAYER;
                                         nextScreenData.nextTabId = tabId;
                                         MainUI::show(MainUI::CHANGE_PROFILE_NAME);
                                     });
}

void LobbyTab::initialize() {
    gap = GAP;
    hideFrame();
    content.setVisible(false);
    btnHome.setVisible(true);
    GenericScreen::initialize();
}

void LobbyTab::onHomeClick() {
    // Stops the sign-in and the waiting answers first, so none of them acts on a tab being left.
    cancelPending();
    GenericScreen::onHomeClick();
}

void LobbyTab::signIn(std::function<void()> then) {
    // A shutdown in progress has to end first. signIn() then starts again from the top, as the
    // state may have changed meanwhile.
    if (multiplayer().isDeactivating())
        return multiplayer().deactivate(pending, [this, then] { signIn(then); });
    if (multiplayer().isOnline())
        return then();
    // Set before authenticate(), so the next step is in place whenever the sign-in succeeds.
    authentication_.onSuccess = std::move(then);
    authentication_.authenticate(ProfileUtil::getActiveProfileName());
}

void LobbyTab::endOnlineGame(std::function<void()> then) {
    if (multiplayer().isMultiplayerStarted())
        multiplayer().deactivate(pending, std::move(then));
    else
        then();
}

void LobbyTab::cancelPending() {
    authentication_.destroy();
    pending.cancel();
}

void LobbyTab::showInfo(std::string text) {
    info.setText(std::move(text));
}

void LobbyTab::enterGame(const GameConfiguration& game) {
    showInfo({});
    MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, game);
    onCloseClick();
}

} // namespace hd
