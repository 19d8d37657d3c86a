/*
 * Asks for a new profile name in a single field and takes the loss of focus as the confirmation. A
 * refused name puts the current one back and keeps the screen open; an accepted one is announced
 * through MainUI, and the screen leaves by the same path as the back button.
 */
#include "game/ui/screens/ChangeProfileNameScreen.h"

#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/Panel.h"
#include "game/ui/control/ProfileNameInput.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"

namespace hd {

namespace {

constexpr double MARGIN = 60; ///< design units

} // namespace

ChangeProfileNameScreen::ChangeProfileNameScreen(ScreenRecords& records)
    : nextScreenData_(records.nextScreenData),
      panel_(content.add<Panel>(Layout::vertical(MARGIN * baseScale()), Insets::all(MARGIN))),
      explanation_(panel_.add<Label>(localize("settings.auth.msg3"), MainTheme::LABEL_SMALL_LIGHT_CENTERED)),
      nameField_(panel_.add<ProfileNameInput>(localize("settings.enter_player_name"))) {}

void ChangeProfileNameScreen::initializeScreen() {
    // With no OK button, leaving the field is what submits the name.
    for (ImageButton* button : {&btnClose, &btnHome, &btnOk})
        button->setVisible(false);
    screenLayout.verticalAlign = Align::Center;
    nameField_.setText(ProfileUtil::getActiveProfileName());
    // The name in the field is the one that was refused: what the player types takes its place.
    nameField_.setSelectsAllOnFocus(true);
    nameField_.addEventListener(TextInput::FOCUS_OUT, this, &ChangeProfileNameScreen::onNameFinished);
}

void ChangeProfileNameScreen::drawDefault() {
    // The content takes the whole height, so that the centred layout puts the panel in the middle
    // of the screen.
    content.setY(0);
    content.setHeight(size().height);
    explanation_.setMaxWidth(0.75 * size().width);
    nameField_.setWidth(4 * btnSize);
}

void ChangeProfileNameScreen::onNameFinished() {
    // An empty field is not an answer: nothing is changed and the screen stays.
    if (nameField_.text().empty())
        return;
    if (!ProfileUtil::changeActiveProfileName(nameField_.text())) {
        nameField_.setText(ProfileUtil::getActiveProfileName());
        explanation_.setText(localize("settings.not_unique_name"));
        return;
    }
    MainUI::instance().dispatchEvent(UIEvent::PROFILE_RENAMED);
    explanation_.setText(localize("success"));
    // The screen is already on its way out; a press on the button now would run onBackClick() a
    // second time.
    btnBack.setEnabled(false);
    onBackClick();
}

void ChangeProfileNameScreen::onBackClick() {
    // The id is taken out as it is read, so it serves for one return: a later visit that sets none
    // finds it empty and just hides the screen.
    if (const std::string next = std::exchange(nextScreenData_.nextScreenId, {}); !next.empty())
        MainUI::show(next);
    else
        MainUI::hide();
}

} // namespace hd
