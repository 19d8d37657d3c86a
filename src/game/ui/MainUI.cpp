/*
 * Runs the menu layer through static calls on its one instance. The layer starts hidden and builds
 * its theme, navigator and routes when it joins the stage; until then `show` does nothing. A slide
 * out ends in `hide`, and so does a `show` that interrupts one, so closing has one path that
 * clears the screen, the hints and the touch lock. The calls tied to the black cover just leave a
 * one-time listener, and the work is done when that event comes.
 */
#include "game/ui/MainUI.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/Hints.h"
#include "game/ui/MainTheme.h"
#include "game/ui/ScreenRoutes.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/ScreenNavigator.h"

namespace hd {
namespace {

constexpr ScreenNavigator::Transition SCREEN_CHANGE{ScreenNavigator::Transition::Kind::FadeAndSlide, 0.4s, 0.3s};
constexpr Seconds SLIDE = 0.5s;

} // namespace

MainUI::MainUI() : records_(std::make_unique<ScreenRecords>()), hints_(std::make_unique<Hints>()) {
    setVisible(false);
    // Once, because a second joining of the stage would add another navigator and register the
    // listeners again.
    once(ADDED_TO_STAGE, this, &MainUI::build);
}

// Defined here because the header only declares the types that the unique pointers delete.
MainUI::~MainUI() = default;

void MainUI::show(ScreenId screenId) {
    // The id may be a return route that the new screen overwrites.
    const std::string id{screenId};
    MainUI& layer = instance();
    if (!isInitialized() || !layer.navigator_->hasScreen(id)) {
        return;
    }
    // A closing slide that ran on would hide the new screen.
    if (layer.slideOut_) {
        layer.slideOut_->cancel();
        // Runs `hide` and the waiting callbacks now, so it has to come before `setVisible(true)`.
        // Listeners get HIDE first, then SHOW.
        layer.endSlideOut();
    }
    layer.setVisible(true);
    layer.navigator_->showScreen(id);
    layer.dispatchEvent(UIEvent::SHOW);
}

void MainUI::hide() {
    MainUI& layer = instance();
    hideHints();
    layer.setVisible(false);
    // Undoes the touch lock of `slideOut` and `hideAfterBlackLock`, or the next menu would open
    // deaf.
    layer.setTouchable(true);
    if (isInitialized()) {
        layer.navigator_->clearScreen();
    }
    layer.dispatchEvent(UIEvent::HIDE);
}

void MainUI::slideOut(std::function<void()> onHidden) {
    MainUI& layer = instance();
    if (onHidden) {
        layer.afterSlideOut_.push_back(std::move(onHidden));
    }
    // A call during a running slide adds its callback to the queue and shares the one tween.
    if (!layer.slideOut_) {
        layer.setTouchable(false);
        layer.slideOut_ =
            juggler().tween(layer, SLIDE).moveTo({-GameSettings::stageWidth(), 0}).ease(Ease::In).then([&layer] {
                layer.endSlideOut();
            });
    }
}

void MainUI::hideAfterBlackLock() {
    instance().setTouchable(false);
    InitializationProgress::once(InitializationEvent::SHOWED_BLACK_LOCK, &instance(), [] { hide(); });
}

void MainUI::showScreenAfterBlackLock(ScreenId screenId) {
    // The id is copied to a string, since the characters behind the view may be gone when the
    // event comes.
    InitializationProgress::once(InitializationEvent::SHOWED_BLACK_LOCK, &instance(),
                                 [id = std::string{screenId}] { show(id); });
}

void MainUI::showTutorialAfterBlackLock() {
    InitializationProgress::once(InitializationEvent::REMOVE_BLACK_LOCK, &instance(),
                                 [] { instance().dispatchEvent(UIEvent::START_TUTORIAL); });
}

void MainUI::screenTransitionAnimation(DisplayObject& target, Slide kind, std::function<void()> onComplete) {
    target.setVisible(true);
    // The start lies one full size outside: a target 600 high begins at y = -600, one 800 wide at
    // x = 800.
    kind == Slide::TopBottom ? target.setY(-target.height()) : target.setX(target.width());
    Tween& slide = juggler().tween(target, SLIDE).moveTo({0, 0}).ease(Ease::In);
    if (onComplete) {
        slide.then(std::move(onComplete));
    }
}

ScreenNavigator& MainUI::navigator() {
    return *instance().navigator_;
}

ScreenControl* MainUI::activeScreen() {
    return isInitialized() ? navigator().activeScreen() : nullptr;
}

std::string MainUI::activeScreenId() {
    return isInitialized() ? navigator().activeScreenID() : std::string{};
}

void MainUI::showMessage(std::string message, std::string title) {
    hideMessage();
    instance().messageBox_ = Alert::show(std::move(message), std::move(title), {{localize("settings.close")}},
                                         MainTheme::ALERT_VERTICAL_BUTTON_GROUP);
}

void MainUI::hideMessage() {
    if (const Weak<DisplayObject> box = instance().messageBox_) {
        box->removeFromParent();
    }
}

Callout& MainUI::showHint(std::string text, DisplayObject& origin, Callout::Direction direction, double widthShare,
                          bool closeOnTouch) {
    return instance().hints_->show(std::move(text), origin, direction, widthShare, closeOnTouch);
}

Callout& MainUI::showTutorialHint(std::string text, DisplayObject& origin) {
    return Hints::showForTutorial(std::move(text), origin);
}

void MainUI::hideHints() {
    instance().hints_->closeOpen();
}

void MainUI::log(const std::string& text) {
    if (!isLogsDisabled) {
        instance().dispatchEvent(UIEvent::LOG, text);
    }
}

// `showPopup` constructs a new popup before this empties the layer, so a constructor that throws
// leaves the old popup in place.
Sprite& MainUI::emptyPopupLayer() {
    Sprite& layer = *globalVars().popupContainer;
    layer.removeChildren();
    return layer;
}

void MainUI::endSlideOut() {
    // Cleared first, so a callback that calls `show` does not end the slide a second time.
    slideOut_.reset();
    setPosition(0, 0);
    hide();
    // The queue is swapped for an empty one before it is run, so a callback may start a new slide
    // out and queue on it without disturbing this loop.
    for (const auto& action : std::exchange(afterSlideOut_, {})) {
        action();
    }
}

void MainUI::build() {
    // `menuAtlas` throws if no atlas has been set by now.
    theme_ = std::make_unique<MainTheme>(*globalVars().gpuContainer, menuAtlas());
    navigator_ = &add<ScreenNavigator>(SCREEN_CHANGE);
    registerScreens(*navigator_, *records_);

    GameActions::addEventListener(GameActionsEvents::GAME_RESULT_UPDATED, this,
                                  [this](const GameResult& result) { records_->gameOverData = result; });
    gameSettings().addEventListener(GameSettings::ACTIVE_CONTAINER_CHANGED, this,
                                    [this](const Change<Container>& change) {
                                        hideHints();
                                        if (change.newValue == Container::StartScreen) {
                                            records_->vsWorldScreenData.clear();
                                        }
                                    });
    // Last, so that a listener can show any registered screen at once.
    dispatchEvent(UIEvent::INITIALIZED);
}

} // namespace hd
