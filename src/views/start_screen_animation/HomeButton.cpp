/*
 * Offers the way on for someone who has played before: the button waits out of sight until the
 * title has finished, then appears with a tip. A press removes it and sends CLICK_HOME_BUTTON. It
 * enters itself in btnHome while still hidden, which already keeps HintInStartGame from pointing
 * at the chimneys.
 */
#include "views/start_screen_animation/HomeButton.h"

#include "event/ButtonActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/SoundController.h"
#include "game/ui/MainUI.h"
#include "particles/Click.h"
#include "platform/ui/ResourceManager.h"
#include "views/start_screen_animation/StartScreenCues.h"

namespace hd {

HomeButton::HomeButton(double side) : ImageButton(MainUI::texture("home"), side) {
    setName("playedBefore");
    setVisible(false);
    globalVars().btnHome = this;
    onTriggered(this, &HomeButton::press);
    MainUI::instance().addEventListener(UIEvent::SHOW_HINTS, this, &HomeButton::showTip);
    InitializationProgress::once(InitializationEvent::GAME_NAME_ANIMATION_FINISHED, this, &HomeButton::appear);
    // The door can be taken before the title has gone.
    InitializationProgress::once(InitializationEvent::START_MOVE_UP, this, [this] {
        // Nested, so that only a black lock shown after the move up has started removes the
        // button.
        InitializationProgress::once(InitializationEvent::SHOWED_BLACK_LOCK, this, &HomeButton::removeFromParent);
    });
}

void HomeButton::appear() {
    // This has to come before the event, because showTip answers it and does nothing for a hidden
    // button.
    setVisible(true);
    MainUI::instance().dispatchEvent(UIEvent::SHOW_HINTS);
}

void HomeButton::press() {
    SoundController::playButtonSound();
    // Keeps takeDoor from showing the tutorial later.
    MainUI::instance().showTutorial = false;
    globalVars().playedBefore = true;
    Click::click(*this);
    removeFromParent();
    ButtonActions::dispatchButtonAction(ButtonActionEvents::CLICK_HOME_BUTTON);
}

void HomeButton::showTip() {
    if (visible() && startScreenInView())
        MainUI::showHint(localize("tip.playedBefore"), *this);
}

} // namespace hd
