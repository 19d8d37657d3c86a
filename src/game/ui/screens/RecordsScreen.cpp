/*
 * Offers a column of buttons that each dispatch a route event, leaving the ranking or list itself
 * to another screen. What is offered depends on the build and the device. The id in prevScreenId
 * decides both which button leads out and where it leads.
 */
#include "game/ui/screens/RecordsScreen.h"

#include "game/data/BuildSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/RouteEvent.h"
#include "game/ui/control/FacebookButton.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"
#include "gamecenter/GameCenterController.h"
#include "platform/ui/Button.h"

namespace hd {

RecordsScreen::RecordsScreen(ScreenRecords& records) : recordsScreenData_(records.recordsScreenData) {}

void RecordsScreen::initializeScreen() {
    showButtons({recordsScreenData_.prevScreenId.empty() ? &btnClose : &btnBack});
    header.setText(ProfileUtil::getActiveProfileName());
    header.setOverflow(Overflow::Shrink);
    subtitle.setText(localize("settings.records_tab"));

    useButtonColumn();
    // Without a server address the friends, the world cup and the global ranking are left out,
    // while the entries below remain.
    if (!buildSettings().serverUrl.empty()) {
        if (FacebookButton::isSupported())
            addEntry("friends", RouteEvent::SHOW_FRIENDS, MainTheme::BUTTON_FACEBOOK_BIG);
        addEntry("world_cup", RouteEvent::SHOW_WORLD_TOUR);
        addEntry("settings.global_ranking", RouteEvent::SHOW_GLOBAL_SCOREBOARD);
    }
    addEntry("settings.local_ranking", RouteEvent::SHOW_LOCAL_SCOREBOARD);
    addEntry("settings.achivements", RouteEvent::SHOW_ACHIVEMENTS);
    addEntry("statistics.title", RouteEvent::SHOW_STATISTICS);
    if (GameCenterController::isSupported())
        addLeaderboardButton();
}

// gameCenter() is dereferenced here and in onGameCenterClick, so the button may be added only
// after isSupported() has said yes.
void RecordsScreen::addLeaderboardButton() {
    constexpr double MARGIN = 15;
    ImageButton& button = addImageButton(GameCenterController::gameCenter()->icon());
    button.setPosition(MARGIN, MARGIN);
    button.onTriggered(this, onGameCenterClick);
}

void RecordsScreen::onGameCenterClick() {
    IGameCenter& service = *GameCenterController::gameCenter();
    // A player who is not signed in gets only the sign-in from this touch; the leaderboard takes
    // another one.
    service.isSignedIn() ? service.showLeaderboard() : service.signIn();
}

void RecordsScreen::addEntry(std::string_view labelKey, const Event<>& route, StyleNames style) {
    // The handler keeps its own copy of the route, since the reference need not outlive this call.
    body.add<Button>(localize(labelKey), style).onTriggered(this, [this, route] { dispatchEvent(route); });
}

void RecordsScreen::onBackClick() {
    // Clearing the id as it is read keeps a later visit from returning to an opener that is out of
    // date.
    if (const std::string opener = std::exchange(recordsScreenData_.prevScreenId, {}); !opener.empty())
        MainUI::show(opener);
    else
        onCloseClick();
}

} // namespace hd
