/*
 * Signs the player in where needed, lets FriendsRanking look for the players, and shows one board
 * at a time. Its events drive the page: a finished search loads the board of the selected tab, and
 * a loaded board fills the list and ends the wait. A change of tab goes the same way as a finished
 * search. Progress and failures of both sign-in and ranking end up in the one info label.
 */
#include "game/ui/screens/FriendsScreen.h"

#include "game/multiplayer/MultiplayerEvent.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/AppleLoaderGpu.h"
#include "game/ui/control/FacebookInviteButton.h"
#include "game/ui/control/FriendsList.h"
#include "game/ui/control/GameModeTabs.h"
#include "game/ui/control/Panel.h"
#include "game/ui/screens/data/ScreenRecords.h"

namespace hd {

namespace {

// The tabs are made in this order and loadBoard uses the selected index to look up the mode: tab 0
// is Survival, tab 1 is VsWorld. A reordering here moves both together, but a third board also
// needs a title in the constructor.
constexpr std::array BOARDS{GameMode::Survival, GameMode::VsWorld};
constexpr double LIST_WIDTH = 0.85; ///< of the shorter side

} // namespace

FriendsScreen::FriendsScreen(ScreenRecords& records)
    : RecordsPage(records, "friends"), nextScreenData_(records.nextScreenData),
      tabs_(body.add<TabBar>(std::vector{gameModeName(BOARDS[0]), gameModeName(BOARDS[1])})),
      list_(body.add<Panel>(Layout::vertical()).add<FriendsList>()),
      info_(body.add<Label>("", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)), invite_(body.add<FacebookInviteButton>()),
      spinner_(add<AppleLoaderGpu>()) {}

void FriendsScreen::initializeScreen() {
    header.setText(localize("you_vs_friends", ProfileUtil::getActiveProfileName()));
    subtitle.setVisible(false);
    tabs_.setVisible(false);
    invite_.setVisible(false);
    spinner_.setScale(baseScale());
    setLoading(true);
    showInfo({});

    // Listeners have to be in place before either start below, or an early event would be missed.
    subscribe();
    // With an online id the sign-in is skipped and the ranking starts directly; without one it
    // starts from onSuccess.
    if (activeOnlineId().empty())
        signIn_.authenticate(ProfileUtil::getActiveProfileName(), false);
    else
        ranking_.start();
}

void FriendsScreen::subscribe() {
    signIn_.onSuccess = guard([this] { ranking_.start(); });
    for (const auto& report : {MultiplayerEvent::AUTHENTICATION_PROGRESS, MultiplayerEvent::AUTHENTICATION_FAILED})
        signIn_.addEventListener(report, this, &FriendsScreen::showInfo);
    signIn_.addEventListener(MultiplayerEvent::AUTHENTICATION_INVALID_NAME, this, [this] {
        if (isLive()) {
            // Set before the name screen is shown, so that the way on from there leads back here.
            nextScreenData_.nextScreenId = MainUI::FRIENDS;
            MainUI::show(MainUI::CHANGE_PROFILE_NAME);
        }
    });

    ranking_.addEventListener(FriendsRanking::LOGGED_IN, this, [this] { invite_.setVisible(true); });
    ranking_.addEventListener(FriendsRanking::PLAYERS_SEARCHED, this, &FriendsScreen::loadBoard);
    ranking_.addEventListener(FriendsRanking::BOARD_LOADED, this, &FriendsScreen::showBoard);
    ranking_.addEventListener(FriendsRanking::FAILED, this, &FriendsScreen::showInfo);
    tabs_.addEventListener(CHANGE, this, &FriendsScreen::loadBoard);
}

void FriendsScreen::drawDefault() {
    const auto [width, height] = size();
    const Size room = bodyRoom();
    tabs_.setMaxWidth(room.width);
    info_.setMaxWidth(width - 2 * btnSize);
    // The height of everything in the body but the list, found by taking off the list's present
    // height. A body of 700 with a list of 400 leaves 300, so a room of 900 gives the list 600.
    const double besideList = body.size().height - list_.height();
    list_.setSize(std::round(LIST_WIDTH * std::min(width, height)), std::floor(room.height - besideList));
    spinner_.centerAt({width / 2, height / 2});
}

void FriendsScreen::loadBoard() {
    // Clears the old ranks, but also stops the spinner and enables the tabs. The two steps that
    // undo this must therefore come after it.
    showBoard({});
    setLoading(true);
    if (ranking_.hasPlayers()) {
        // Off until showBoard, so that no second board is asked for while one is on its way.
        tabs_.setEnabled(false);
        ranking_.loadBoard(BOARDS.at(static_cast<std::size_t>(tabs_.selectedIndex())));
    }
}

void FriendsScreen::showBoard(const std::vector<FriendRank>& ranks) {
    tabs_.setVisible(true);
    tabs_.setEnabled(true);
    setLoading(false);
    showInfo({});
    list_.setRanks(ranks);
}

void FriendsScreen::showInfo(const std::string& text) {
    info_.setText(text);
    // An empty label would still take up height, so it leaves the layout and the list gains the
    // room.
    info_.setIncludeInLayout(!text.empty());
    invalidateLayout();
}

void FriendsScreen::setLoading(bool loading) {
    loading ? spinner_.playLoading() : spinner_.stopLoading();
    spinner_.setVisible(loading);
}

} // namespace hd
