/*
 * Prompts for a password and leaves the checking to whoever listens. OK locks itself and raises
 * COMPLETE; showRefusal changes the tip and unlocks OK for another try.
 */
#include "game/ui/screens/GamePasswordPopup.h"

#include "game/ui/MainTheme.h"

namespace hd {

GamePasswordPopup::GamePasswordPopup(const std::string& roomName)
    : tip_(content.add<Label>(localize("settings.enter_password"), MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)),
      input_(content.add<TextInput>()) {
    header.setText(roomName);
}

void GamePasswordPopup::initializeScreen() {
    btnHome.setVisible(false);
    btnBack.setVisible(false);
    btnOk.setName("sendPassword");
    screenLayout.verticalAlign = Align::Center;
    input_.setName("password");
    input_.setPrompt(localize("settings.password_prompt"));
    input_.setDisplayAsPassword(true);
    // Enter just ends the typing; the password is sent by OK.
    input_.addEventListener(TextInput::ENTER, &input_, &TextInput::clearFocus);
}

void GamePasswordPopup::drawDefault() {
    // Leaves as much room below as above, so that the centring holds for the whole screen: a
    // height of 800 and a y of 100 give 600.
    content.setHeight(size().height - 2 * content.y());
    tip_.setMaxWidth(size().width - 2 * btnSize);
    input_.setWidth(4 * btnSize);
}

void GamePasswordPopup::onOkClick() {
    btnOk.setEnabled(false);
    dispatchEvent(COMPLETE);
}

void GamePasswordPopup::showRefusal() {
    tip_.setText(localize("settings.password_invalid"));
    btnOk.setEnabled(true);
}

void GamePasswordPopup::onCloseClick() {
    // Listeners hear of it while the prompt is still in place.
    dispatchEvent(CANCEL);
    removeFromParent();
}

} // namespace hd
