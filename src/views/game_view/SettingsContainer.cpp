/*
 * Runs the corner menu that pauses the game and leads to the other screens, the chat, a restart or
 * the way home. The toggle button holds the open state: setOpen() only selects it, and onToggle()
 * does what follows, from pausing the game to starting the animation. Which buttons the menu holds
 * depends on the view and the game mode; updateContainer() swaps them, but not while the menu is
 * moving, and the end of the animation makes up for a change that came meanwhile. Everything is
 * built after MainUI has been initialized, so the static queries report a closed menu without any
 * reach before that.
 */
#include "views/game_view/SettingsContainer.h"

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/PopupItemsContainer.h"
#include "game/ui/screens/ChatScreen.h"
#include "game/utils/ProfileUtil.h"
#include "particles/Click.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ResourceManager.h"
#include "views/game_view/ButtonTip.h"
#include "views/game_view/Player.h"
#include "views/game_view/Players.h"
#include "views/game_view/SoundSwitch.h"

namespace hd {
namespace {

/// Of the longer side of the stage.
constexpr double BUTTON_SHARE = 0.09;
/// Lets a button's burst be seen before a screen covers it.
constexpr Seconds SCREEN_DELAY = 0.25s;
constexpr Seconds SCREEN_SLIDE = 0.5s;
constexpr Seconds CHAT_CALLOUT_TIME = 2s;

struct ScreenButton {
    std::string_view picture;
    MainUI::ScreenId screen;
};
constexpr ScreenButton SCREEN_BUTTONS[] = {
    {"help", MainUI::HELP}, {"cup", MainUI::RECORDS}, {"options", MainUI::OPTIONS}};

void slideIn(MainUI::ScreenId screen, MainUI::Slide kind = MainUI::SCREEN_TRANSITION_RIGHT_LEFT) {
    MainUI::show(screen);
    MainUI::screenTransitionAnimation(MainUI::instance(), kind);
}

std::string anyFacePicture() {
    // With eight faces the draw runs from 0 to 7, so rounding to the nearest whole number stays
    // within the list.
    const auto index = std::lround(rng().between(0, std::size(Assets::AVATARS) - 1));
    return "menu_" + std::string(Assets::AVATARS[index]);
}

} // namespace

SettingsContainer::SettingsContainer() {
    globalVars().settingsContainer = this;
    // INITIALIZED may have been raised before this menu exists, and waiting for it then would
    // leave the menu unbuilt.
    if (MainUI::isInitialized())
        build();
    else
        MainUI::instance().once(UIEvent::INITIALIZED, this, &SettingsContainer::build);
}

bool SettingsContainer::isOpen() {
    const auto& menu = globalVars().settingsContainer;
    return menu && menu->container_ != nullptr && menu->container_->openOrCloseToggle().isSelected();
}

void SettingsContainer::setOpen(bool open) {
    if (const auto& menu = globalVars().settingsContainer; menu && menu->container_ != nullptr)
        menu->container_->openOrCloseToggle().setSelected(open);
}

std::vector<Rect> SettingsContainer::reach() {
    const auto& menu = globalVars().settingsContainer;
    if (!menu || menu->container_ == nullptr || !menu->visible())
        return {};
    // The areas are in the popup's own coordinates. Its transform is applied first and this menu's
    // second, which gives them in the coordinates of the menu's parent.
    const Matrix toParent = menu->container_->transform().then(menu->transform());
    std::vector<Rect> areas;
    for (const Rect& area : menu->container_->openAreas())
        areas.push_back(toParent.apply(area));
    return areas;
}

// The order matters: place() needs both the popup and the chat screen, updateContainer() needs the
// buttons made by addButtons(), and the handlers added by subscribe() use all of them.
void SettingsContainer::build() {
    // A longer side of 1000 gives buttons of 90. The size is taken once; a later layout change
    // moves the menu through place() but does not resize its buttons.
    const double side = BUTTON_SHARE * GameSettings::getBiggerSide();
    container_ = &add<PopupItemsContainer>(side);
    container_->openOrCloseToggle().setName("settings");
    container_->onToggle = [this] { onToggle(); };
    container_->onAnimationComplete = [this] { updateContainer(); };
    addButtons(side);
    addChatScreen();
    place();
    updateContainer();
    showWhenIntroIsOver();
    subscribe();
}

void SettingsContainer::addButtons(double side) {
    container_->addToVerticalContainer(container_->makeItem<ButtonTip>(side));
    container_->addToVerticalContainer(container_->makeItem<ButtonMusic>(side));
    container_->addToVerticalContainer(container_->makeItem<ButtonSfx>(side));
    for (const ScreenButton& button : SCREEN_BUTTONS)
        container_->addToHorizontalContainer(
            makeButton(button.picture, side, [this, screen = button.screen] { openScreen(screen); }));

    // This button and the next three are only made here; updateContainer() decides when each is in
    // the menu.
    restart_ = &makeButton("restart", side, [this] { confirm("restart_game", &SettingsContainer::restart); });
    chat_ = &makeButton("chat", side, [this] { openChat(); });
    home_ = &makeButton("home", side, [this] { confirm("quit_game", &SettingsContainer::goHome); });
    profile_ = &makeButton(anyFacePicture(), side, [] { slideIn(MainUI::PROFILE); });
    // makeButton() names a button after its picture, which is drawn at random here, so it gets a
    // fixed name instead.
    profile_->setName("profile");
}

DisplayObject& SettingsContainer::makeButton(std::string_view picture, double side, std::function<void()> action) {
    auto& button = container_->makeItem<ImageButton>(MainUI::texture(picture), side);
    button.setName(std::string(picture));
    button.onTriggered(this, [&button, action = std::move(action)] {
        SoundController::playButtonSound();
        Click::click(button);
        // Runs last, so the sound and the burst have begun before the action closes the menu or
        // brings up something over it.
        action();
    });
    return button;
}

// The chat covers the table and this menu, and lies under the hints. Its lines are those of one game.
void SettingsContainer::addChatScreen() {
    Sprite& root = *globalVars().gpuContainer;
    // Inserting at the hints' own index moves them up by one: with the hints at 5, the chat takes
    // 5 and the hints become 6.
    ChatScreen& screen = root.addChildAt(std::make_unique<ChatScreen>(), root.childIndex(*globalVars().hintsContainer));
    chatScreen_ = screen;
    screen.hide();
    screen.addEventListener(ChatScreen::NEW_MESSAGE, this, &SettingsContainer::announceMessages);
    gameBus().addEventListener(GameEvent::GAME_OVER, &screen, &ChatScreen::clearChat);
    multiplayer().addEventListener(MultiplayerEvent::MULTIPLAYER_DEACTIVATED, &screen, [&screen] {
        screen.clearChat();
        screen.hide();
    });
}

// The menu appears at the end of the intro, or, when `skipAnimation` is set, not until the black
// cover is lifted from an active table.
void SettingsContainer::showWhenIntroIsOver() {
    setVisible(false);
    InitializationProgress::addEventListener(InitializationEvent::GAME_NAME_ANIMATION_FINISHED, this, [this] {
        if (!globalVars().skipAnimation)
            setVisible(true);
    });
    InitializationProgress::addEventListener(InitializationEvent::REMOVE_BLACK_LOCK, this, [this] {
        if (gameSettings().isTableActive())
            setVisible(true);
    });
}

void SettingsContainer::subscribe() {
    // What it would open under the cover would turn up in the other view.
    InitializationProgress::addEventListener(InitializationEvent::SHOW_BLACK_LOCK, this,
                                             [this] { setTouchable(false); });
    InitializationProgress::addEventListener(InitializationEvent::REMOVE_BLACK_LOCK, this,
                                             [this] { setTouchable(true); });
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, &SettingsContainer::place);
    gameBus().addEventListener(GameEvent::GAME_STARTED, this, &SettingsContainer::close);
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_GO_BUTTON, this, &SettingsContainer::close);
    ButtonActions::addEventListener(ButtonActionEvents::ENTER_TO_GAME, this, &SettingsContainer::close);
    gameSettings().addEventListener(GameSettings::GAME_MODE_CHANGED, this, &SettingsContainer::onGameModeChanged);
    gameSettings().addEventListener(GameSettings::ACTIVE_CONTAINER_CHANGED, this, &SettingsContainer::updateWhenAtRest);
    // Ends the session whoever raises the event, so goHome() needs no deactivate() call of its
    // own.
    ContainerInitializationProgress::addEventListener(ContainerInitializationEvent::RETURN_TO_START_SCREEN, this,
                                                      [] { multiplayer().deactivate(); });
}

void SettingsContainer::place() {
    // Sets the toggle on the bottom edge: a stage 700 high and a toggle of 90 put the menu at 610.
    setPosition(0, GameSettings::stageHeight() - container_->openOrCloseToggle().height());
    chatScreen_->setSize(GameSettings::stageWidth(), GameSettings::stageHeight());
}

// During an animation neither step is taken, and the buttons are brought up to date when it ends.
// close() may itself set off an animation, which is why the second step asks again.
void SettingsContainer::onGameModeChanged() {
    if (!container_->isAnimating())
        close();
    updateWhenAtRest();
}

void SettingsContainer::updateWhenAtRest() {
    if (!container_->isAnimating())
        updateContainer();
}

// Works from the current view and mode alone, so it can be called at any time at rest, and it may
// add a button that is already in or remove one that is already out. On the table Survival and
// Hotseat get the restart button, HotseatOnline gets the chat and VsWorld neither; away from the
// table both are taken out.
void SettingsContainer::updateContainer() {
    const bool onTable = gameSettings().isTableActive();
    const GameMode mode = gameSettings().gameMode();
    if (onTable && mode != GameMode::HotseatOnline && mode != GameMode::VsWorld)
        container_->addToVerticalContainer(*restart_);
    else
        container_->removeFromVerticalContainer(*restart_);
    if (onTable && mode == GameMode::HotseatOnline)
        container_->addToVerticalContainer(*chat_);
    else
        container_->removeFromVerticalContainer(*chat_);
    // The button that leaves goes first, so home and profile do not stand in the row together.
    container_->removeFromHorizontalContainer(onTable ? *profile_ : *home_);
    container_->addToHorizontalContainer(onTable ? *home_ : *profile_);
}

void SettingsContainer::onToggle() {
    // A multiplayer game runs on for the others, so opening the menu does not pause it and closing
    // it does not resume it.
    if (!multiplayer().isMultiplayerStarted())
        gameBus().dispatchEvent(isOpen() ? GameEvent::GAME_PAUSED : GameEvent::GAME_RESUMED);
    // What the door and the chimneys lead to still asks for a profile; the menu itself asks until the player declines.
    if (isOpen() && !ProfileUtil::hasActiveProfile() && !MainUI::instance().profileDeclined)
        askForProfile();
    // The limit has to be in place before toggle() starts to open the menu; it is measured at each
    // opening because the seats may have moved since.
    if (isOpen())
        container_->setMaxHeight(roomBelowTheSeats());
    container_->toggle();
    dispatchEvent(TOGGLED, isOpen());
}

// A player should see their own seat and score while the game is paused, and those of the others above the corner.
double SettingsContainer::roomBelowTheSeats() const {
    constexpr double MENU_SPAN = 3.5; ///< of the button size: as wide as the menu may grow
    const double stageHeight = GameSettings::stageHeight();
    double room = stageHeight;
    // Away from the table no seat can be covered, so the menu gets the whole height.
    if (!gameSettings().isTableActive() || !globalVars().players)
        return room;
    // With a longer side of 1000 this is 3.5 × 0.09 × 1000 = 315, so only seats whose left edge
    // lies within 315 of the stage's left side can limit the menu.
    const double span = MENU_SPAN * BUTTON_SHARE * GameSettings::getBiggerSide();
    for (const Weak<Player>& seat : globalVars().players->visualObjects()) {
        if (!seat || !seat->shown())
            continue;
        // Of those, only seats centred in the upper half count, and the lowest bottom edge
        // decides: on a stage 600 high, bottoms at 150 and 200 leave 450 and 400, so the menu gets
        // 400. A seat in the lower half is passed over, as it would leave the menu hardly any
        // height.
        const Rect bounds = seat->globalBounds();
        if (bounds.x < span && bounds.center().y < stageHeight / 2)
            room = std::min(room, stageHeight - bounds.bottom());
    }
    return room;
}

void SettingsContainer::askForProfile() {
    MainUI& menus = MainUI::instance();
    // The tutorial is held back while a profile is being chosen. PROFILE_CHANGED allows it again
    // only if the home button exists at that moment.
    menus.showTutorial = false;
    slideIn(MainUI::PROFILE);
    // The menu can be opened several times before a profile is chosen; without this each opening
    // would add one more listener.
    menus.removeEventListener(UIEvent::PROFILE_CHANGED, this);
    menus.once(UIEvent::PROFILE_CHANGED, this,
               [&menus] { menus.showTutorial = static_cast<bool>(globalVars().btnHome); });
}

// Touches are off from the tap until the slide is over, so a second tap cannot open another screen
// in between: the slide starts after 0.25 s and touches return after 0.25 + 0.5 = 0.75 s. The
// delayed call keeps only a view of the id, whose text must outlive the delay.
void SettingsContainer::openScreen(std::string_view screen) {
    container_->setTouchable(false);
    juggler().delayCall(*this, SCREEN_DELAY, [screen] { slideIn(screen); });
    juggler().delayCall(*this, SCREEN_DELAY + SCREEN_SLIDE, [this] { container_->setTouchable(true); });
}

// Touches come back as soon as the chat slides in, without waiting for the slide to end, because
// the chat then covers the menu.
void SettingsContainer::openChat() {
    container_->setTouchable(false);
    juggler().delayCall(*this, SCREEN_DELAY, [this] {
        container_->setTouchable(true);
        close();
        chatScreen_->show();
        MainUI::screenTransitionAnimation(*chatScreen_, MainUI::SCREEN_TRANSITION_TOP_BOTTOM);
    });
}

void SettingsContainer::announceMessages(int unread) {
    // A newer count replaces the hint still on show, so two of them never stand side by side.
    if (chatCallout_)
        chatCallout_->close();
    // The chat button can be pointed at only in an open menu; when it is closed the hint points at
    // the toggle.
    Callout& callout = MainUI::showHint(fmt::format("{} {}", unread, localize("chat.new_messages")),
                                        isOpen() ? *chat_ : container_->openOrCloseToggle(), Callout::Direction::Right);
    chatCallout_ = callout;
    // The delay is set on the callout and not on this menu, because the call holds a reference to
    // the callout, which a newer message may close before the two seconds are over.
    juggler().delayCall(callout, CHAT_CALLOUT_TIME, [&callout] { callout.close(); });
}

// The chosen method runs only on a yes; the other answer has no action. It goes through guard()
// because the question can stay open for as long as the player likes, and the call needs this
// menu.
void SettingsContainer::confirm(std::string_view titleKey, void (SettingsContainer::*action)()) {
    Alert::show(
        localize("are_you_sure"), localize(titleKey),
        {{localize("game.popup.yes"), guard([this, action] { (this->*action)(); })}, {localize("game.popup.no")}});
}

// A game that is not single-player also gives up its session and leads back to the multiplayer
// screen. That screen slides in after the delay, so the reset below goes out before it.
void SettingsContainer::restart() {
    close();
    if (!gameSettings().isSingleplayerGame()) {
        multiplayer().deactivate();
        juggler().delayCall(*this, SCREEN_DELAY, [] {
            // The menu may have been opened again during the delay.
            close();
            slideIn(MainUI::MULTIPLAYER, MainUI::SCREEN_TRANSITION_TOP_BOTTOM);
        });
    }
    // A running game is reset; the tutorial is ended only when no game runs, and with neither of
    // them nothing is raised.
    if (GameRun::running())
        gameBus().dispatchEvent(GameEvent::GAME_RESET);
    else if (GameViewController::isInteractiveTutorialStarted())
        gameBus().dispatchEvent(GameEvent::DEACTIVATE_TUTORIAL);
}

void SettingsContainer::goHome() {
    close();
    // Set before the reset is raised, so its listeners can already see that the player is leaving
    // and not starting over.
    globalVars().toStartScreen = true;
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
}

} // namespace hd
