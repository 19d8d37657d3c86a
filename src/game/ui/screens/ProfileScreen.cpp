/*
 * Lets the player type a name to make a profile, or touch a row to activate an existing one. The
 * constructor notes which profile was active and whether there was one at all; the first is
 * compared on leaving, the second shapes the screen for a newcomer. Leaving through onCloseClick
 * resumes what waited for a profile, while leaveWithoutProfile calls it off. The list draws its
 * rows from names_, which updateProfiles refills.
 */
#include "game/ui/screens/ProfileScreen.h"

#include "event/ButtonActions.h"
#include "event/GameBus.h"
#include "game/GameViewController.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/RouteEvent.h"
#include "game/ui/control/Panel.h"
#include "game/ui/control/ProfileNameInput.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/ProfileUtil.h"
#include "particles/Click.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"

namespace hd {
namespace {

// In design units.
constexpr double ROW_GAP = 15;
constexpr double PANEL_GAP = 36;
constexpr double GREETER_SIDE = 300;
constexpr Seconds LIST_WAKING_TIME = 0.1s;
constexpr Seconds ANNOUNCEMENT_DELAY = 0.5s;

} // namespace

// A trip to import or export leaves the earlier name in profileBeforeTransfer, and it wins over
// the active one. If A was active and B is after the trip, oldProfileName_ is still A, so closing
// announces the change. The exchange empties the record, so a later visit starts afresh. Members
// are built in the order of the header, so panel_ must stay declared ahead of the field and the
// list that go into it.
ProfileScreen::ProfileScreen(ScreenRecords& records)
    : records_(records),
      oldProfileName_(std::exchange(records.profileBeforeTransfer, {}).value_or(ProfileUtil::getActiveProfileName())),
      isFirstProfileCreation_(!ProfileUtil::hasActiveProfile()),
      panel_(content.add<Panel>(Layout::vertical(PANEL_GAP * baseScale(), Align::Center))),
      nameField_(panel_.add<ProfileNameInput>(localize("profile.new"))),
      list_(panel_.add<List>(Layout::vertical(ROW_GAP * baseScale(), Align::Justify))),
      importButton_(addTransferButton("import", RouteEvent::SHOW_IMPORT_PROFILE)),
      exportButton_(addTransferButton("export", RouteEvent::SHOW_EXPORT_PROFILE)) {}

ImageButton& ProfileScreen::addTransferButton(std::string_view texture, const Event<>& route) {
    ImageButton& button = addImageButton(texture);
    // The route is captured by value, because the handler runs long after the parameter has gone.
    button.onTriggered(this, [this, &button, route] {
        Click::click(button);
        // This must be stored before the event goes out, as the next ProfileScreen reads it in its
        // constructor.
        records_.profileBeforeTransfer = oldProfileName_;
        dispatchEvent(route);
    });
    return button;
}

void ProfileScreen::initializeScreen() {
    for (ImageButton* button : {&btnBack, &btnOk, &btnHome})
        button->setVisible(false);
    // Without a profile there is nothing to close with, and onBackClick reads this visibility to
    // choose its way out.
    btnClose.setVisible(!isFirstProfileCreation_);
    exportButton_.setVisible(!isFirstProfileCreation_);
    header.setText(localize("profile.title"));
    if (isFirstProfileCreation_) {
        // Someone of the castle greets a newcomer over the empty field.
        auto& greeter = panel_.addChildAt(std::make_unique<Image>(MainUI::faceTexture(Assets::AVATARS[0])), 0);
        greeter.setWidth(GREETER_SIDE * baseScale());
        // Setting the width changes only the horizontal scale; copying it keeps the picture's
        // proportions.
        greeter.setScaleY(greeter.scaleX());
    }
    subtitle.setText(localize(isFirstProfileCreation_ ? "profile.info_1" : "profile.info_2"));

    // The touch that ends the typing must not choose a row as well.
    nameField_.addEventListener(TextInput::FOCUS_IN, this, [this] {
        // A wake-up from an earlier FOCUS_OUT may still be pending, and would make the list
        // touchable while the player types.
        juggler().removeDelayedCalls(list_);
        list_.setTouchable(false);
    });
    nameField_.addEventListener(TextInput::FOCUS_OUT, this, &ProfileScreen::onNameFinished);

    list_.setRows<Button>([this](Button& row, int index) { row.setLabel(names_[index]); }, "",
                          MainTheme::DEFAULT_LIST_ITEM_RENDERER);
    list_.addEventListener(List::ITEM_TRIGGERED, this, &ProfileScreen::onProfileSelected);
    updateProfiles();
    if (isFirstProfileCreation_)
        focusWhenLive();
}

void ProfileScreen::focusWhenLive() {
    // The field is deaf while the menu slides in, and would lose a focus given sooner at once.
    scheduler().addEventListener(ENTER_FRAME, &focusWait_, [this] {
        if (nameField_.isLive()) {
            focusWait_.cancel();
            nameField_.setFocus();
        }
    });
}

void ProfileScreen::drawDefault() {
    const auto [width, height] = size();
    importButton_.setPosition(0, height - importButton_.height());
    exportButton_.setPosition(width - exportButton_.width(), height - exportButton_.height());

    // The panel hugs its rows, and they scroll once they reach the import and export buttons.
    const double columnWidth = std::min(4.5 * btnSize, width - 2.25 * btnSize - Panel::frame().width);
    nameField_.setWidth(columnWidth);
    list_.setWidth(columnWidth);
    const double above = Panel::frame().height + nameField_.height() + PANEL_GAP * baseScale();
    // On a very low screen the difference falls below zero, and the list then gets no height
    // rather than a negative one.
    list_.setMaxHeight(std::max(0.0, content.height() - above - gap));
}

void ProfileScreen::updateProfiles() {
    names_.clear();
    const Value profiles = ProfileUtil::profiles();
    for (const auto& [name, record] : profiles.entries())
        names_.push_back(name);
    // The rows read names_ by index, so the names must be complete before the count is set.
    list_.setCount(std::ssize(names_));
    // An empty list is left out of the layout, so that the panel keeps no gap for it under the
    // field.
    list_.setIncludeInLayout(!names_.empty());
    const auto active = std::ranges::find(names_, ProfileUtil::getActiveProfileName());
    if (active != names_.end()) {
        list_.setSelectedIndex(static_cast<int>(active - names_.begin()));
        list_.scrollToIndex(list_.selectedIndex());
    }
}

// A choice takes effect at once, but PROFILE_CHANGED waits until the screen closes. Going from A
// to B and back to A is therefore not announced.
void ProfileScreen::onProfileSelected(int index) {
    nameField_.setText("");
    ProfileUtil::setActiveProfile(names_[index]);
}

void ProfileScreen::onNameFinished() {
    const std::string name = nameField_.text();
    nameField_.setText("");
    // The wake-up is ordered before the early return, so the list also comes back after an empty
    // or a taken name.
    juggler().delayCall(list_, LIST_WAKING_TIME, [this] { list_.setTouchable(true); });
    if (name.empty() || !createNewProfile(name))
        return;
    subtitle.setText(localize("profile.info_2"));
    btnClose.setVisible(true);
    // A newcomer's first name is all that was needed, so the screen closes by itself; with
    // profiles already there it stays open.
    if (isFirstProfileCreation_)
        onCloseClick();
}

bool ProfileScreen::createNewProfile(const std::string& name) {
    if (ProfileUtil::profiles().contains(name)) {
        MainUI::showMessage(localize("settings.auth.msg3"));
        return false;
    }
    AppsUtil::createProfile(name);
    updateProfiles();
    return true;
}

void ProfileScreen::onBackClick() {
    // The close button is hidden only until a newcomer has made a profile, so its visibility tells
    // whether there is one to go on with.
    if (btnClose.visible())
        return onCloseClick();
    leaveWithoutProfile();
}

// A newcomer who only wanted to look around may go back to the castle, and what waited for a profile waits no more.
void ProfileScreen::leaveWithoutProfile() {
    records_.nextScreenData.nextScreenId.clear();
    MainUI::instance().enterToGameAfterProfileCreation = false;
    MainUI::instance().profileDeclined = true;
    GenericScreen::onCloseClick();
}

void ProfileScreen::onCloseClick() {
    // A waiting screen comes first and ends the method here, so none of the steps below run in
    // that case.
    if (const std::string next = std::exchange(records_.nextScreenData.nextScreenId, {}); !next.empty())
        return MainUI::show(next);

    MainUI& menu = MainUI::instance();
    if (std::exchange(menu.enterToGameAfterProfileCreation, false)) {
        // Entering the game waits for the closing animation, whereas a survival game is
        // initialized right away, ahead of it.
        onCloseAnimationComplete = [] { ButtonActions::dispatchButtonAction(ButtonActionEvents::ENTER_TO_GAME); };
        if (gameSettings().gameMode() == GameMode::Survival)
            gameBus().dispatchEvent(GameEvent::INIT_SINGLEPLAYER);
    }
    if (GameViewController::isInteractiveTutorialStarted())
        InteractiveTutorial::storeSeats();
    if (std::exchange(menu.showTutorial, false))
        MainUI::showTutorialAfterBlackLock();
    // The call belongs to the menu and captures only the menu, because this screen may be gone
    // when the delay is over.
    if (ProfileUtil::getActiveProfileName() != oldProfileName_)
        juggler().delayCall(menu, ANNOUNCEMENT_DELAY, [&menu] { menu.dispatchEvent(UIEvent::PROFILE_CHANGED); });
    GenericScreen::onCloseClick();
}

} // namespace hd
