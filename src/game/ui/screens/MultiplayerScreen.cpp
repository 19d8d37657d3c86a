/*
 * Holds the tabs for creating and joining a room, and keeps the tab bar and the navigator in step.
 * A tap on the bar shows a screen, and a screen shown by code moves the bar. The tab to open first
 * comes from nextScreenData_, and an invitation that turns up later switches to JOIN. Without an
 * active profile no tabs are built and the player is sent to the profile screen, so the layout
 * methods first test that the controls exist.
 */
#include "game/ui/screens/MultiplayerScreen.h"

#include "game/GlobalVars.h"
#include "game/ui/MainUI.h"
#include "game/ui/RouteEvent.h"
#include "game/ui/control/OptionsPreview.h"
#include "game/ui/screens/CreateTab.h"
#include "game/ui/screens/JoinTab.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/FacebookRequestProcessor.h"
#include "game/utils/ProfileUtil.h"
#include "particles/Click.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/TabBar.h"

namespace hd {
namespace {

constexpr double GAP = 15;
constexpr Milliseconds REQUEST_DELAY = 100ms;

} // namespace

MultiplayerScreen::MultiplayerScreen(ScreenRecords& records) : nextScreenData_(records.nextScreenData) {}

void MultiplayerScreen::initializeScreen() {
    // Taken and cleared in one step, so the wish holds for this opening only. Any name but JOIN
    // leads to CREATE.
    const std::string tab = std::exchange(nextScreenData_.nextTabId, {});
    for (ImageButton* button : {&btnClose, &btnOk, &btnBack, &btnHome})
        button->setVisible(false);
    setBackButtonHandler({});
    minHolesCnt = maxHolesCnt = 1;
    gap = GAP;
    if (!ProfileUtil::hasActiveProfile()) {
        // The event waits until this method has returned, so the screen is not replaced while it
        // is being set up.
        return scheduler().after(*this, 0ms, [this] {
            nextScreenData_.nextScreenId = MainUI::MULTIPLAYER;
            dispatchEvent(RouteEvent::SHOW_PROFILE);
        });
    }
    ProfileUtil::getActiveProfileSettings().set("lastPlayedMode", toString(GameMode::Hotseat));
    header.setText(localize("HintInStartGame.multiplayer"));
    header.setOverflow(Overflow::Shrink);
    addTabs();
    // Has to exist before showScreen(), as navigator_changeHandler() uses options_.
    options_ = &add<OptionsPreview>(btnSize);
    options_->button().onTriggered(this, &MultiplayerScreen::onOptionsClick);
    navigator_->showScreen(tab == JOIN ? JOIN : CREATE);
    options_->showOptionsPreview();

    scheduler().after(*this, REQUEST_DELAY, [this] {
        FacebookRequestProcessor::onDataProcessed(
            *this, [this](const FacebookRequest& request) { onFacebookNotificationRequestProcessed(request); });
    });
}

// The request is left for the tab, which joins the room once it has its list.
void MultiplayerScreen::onFacebookNotificationRequestProcessed(const FacebookRequest& request) {
    if (FacebookRequestProcessor::isInvitation(request))
        navigator_->showScreen(JOIN);
}

void MultiplayerScreen::addTabs() {
    tabBar_ = &add<TabBar>(std::vector{localize("multiplayer.createRoomTab"), localize("multiplayer.joinRoomTab")});
    tabBar_->radioAt(0).setName("createTab");
    tabBar_->radioAt(1).setName("joinTab");
    tabBar_->addEventListener(CHANGE, this, &MultiplayerScreen::tabBar_changeHandler);
    navigator_ = &add<ScreenNavigator>(ScreenNavigator::Transition{});
    // Added in the same order as the tabs, since navigator_changeHandler() passes the navigator's
    // index straight to the tab bar.
    navigator_->addScreen(CREATE, [this] { return std::make_unique<CreateTab>(nextScreenData_); });
    navigator_->addScreen(JOIN, [this] { return std::make_unique<JoinTab>(nextScreenData_); });
    navigator_->addEventListener(CHANGE, this, &MultiplayerScreen::navigator_changeHandler);
}

void MultiplayerScreen::onOptionsClick() {
    globalVars().visitedOptions = true;
    globalVars().toGameView = true;
    Click::click(options_->button());
    nextScreenData_.nextScreenId = MainUI::MULTIPLAYER;
    MainUI::show(MainUI::OPTIONS);
}

void MultiplayerScreen::navigator_changeHandler() {
    tabBar_->setSelectedIndex(navigator_->activeIndex());
    options_->setVisible(navigator_->activeScreenID() == CREATE);
}

void MultiplayerScreen::tabBar_changeHandler() {
    navigator_->showScreen(tabBar_->selectedIndex() == 0 ? CREATE : JOIN);
}

void MultiplayerScreen::onOrientationChange() {
    GenericScreen::onOrientationChange();
    if (options_)
        options_->showOptionsPreview();
}

void MultiplayerScreen::drawDefault() {
    // In landscape the bar shares the row with the title: 1000 x 600 with a gap of 15 gives 500 -
    // 30 = 470. In portrait, 600 x 1000 gives 570.
    if (tabBar_)
        tabBar_->setMaxWidth(size().width / (size().width > size().height ? 2 : 1) - 2 * gap);
}

// The title keeps clear of the options button and its arrow.
void MultiplayerScreen::drawLandscape() {
    if (!tabBar_)
        return;
    // With a width of 1000 and buttons of 100, half is 500 and left is 190, so the title may be
    // 310 wide. A title of 200 would be centred at 150 and is moved to 190; one of 310 ends
    // exactly at 500.
    const double half = size().width / 2;
    const double left = 1.9 * btnSize;
    header.setMaxWidth(half - left);
    header.setPosition(std::max(left, (half - header.width()) / 2), gap + (tabBar_->height() - header.height()) / 2);
    tabBar_->setPosition(half + (half - tabBar_->width()) / 2, gap);
    placeNavigator();
}

void MultiplayerScreen::drawPortrait() {
    if (!tabBar_)
        return;
    header.setY((btnSize - header.height()) / 2);
    tabBar_->setPosition((size().width - tabBar_->width()) / 2, btnSize + gap);
    placeNavigator();
}

void MultiplayerScreen::placeNavigator() {
    // The navigator gets all the room below the tab bar, so the bar must be placed first.
    const double top = tabBar_->y() + tabBar_->height() + gap;
    navigator_->setPosition(0, top);
    navigator_->setSize(size().width, size().height - top);
}

} // namespace hd
