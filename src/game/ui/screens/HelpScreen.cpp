/*
 * Builds the help menu as a column of buttons and acts on each. Game modes and credits are left to
 * the router as events, while the tutorial and feedback are handled here. The tutorial starts at
 * once when no table is active, and otherwise after the player agrees to quit. Feedback composes a
 * mail to the support address, and shows that address in place of the link if the mail could not
 * be handed over.
 */
#include "game/ui/screens/HelpScreen.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/data/BuildSettings.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/RouteEvent.h"
#include "game/ui/control/LinkButton.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/ProfileUtil.h"
#include "particles/Click.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "views/game_view/GameViewBackGround.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {

namespace {

constexpr std::string_view FRIENDLY_WITCH = "avatar_picture1";

// Runs when the player agrees to quit a running game. Both flags are set before the event goes
// out, so its listeners already find them.
void leaveGameForTutorial() {
    globalVars().isTutorial = true;
    globalVars().toStartScreen = true;
    gameBus().dispatchEvent(GameEvent::PREPARE_INTERACTIVE_TUTORIAL);
}

// Starts the tutorial from the menu, with no table to leave. The mode and its skin are set to
// Hotseat first, then the tutorial is initialised, and the game is entered last.
void enterTutorial() {
    MainUI::hide();
    SettingsContainer::close();
    GameActions::dispatchGameAction(GameActionsEvents::HIDE_GAME_TIMER);
    gameSettings().setGameMode(GameMode::Hotseat);
    GameViewBackGround::setSkinIndexByGameMode(GameMode::Hotseat);
    gameBus().dispatchEvent(GameEvent::INIT_INTERACTIVE_TUTORIAL);
    ButtonActions::dispatchButtonAction(ButtonActionEvents::ENTER_TO_GAME);
}

} // namespace

void HelpScreen::initializeScreen() {
    showButtons({&btnClose});
    header.setText(localize("settings.help_tab"));

    useButtonColumn();
    body.add<Group>(Layout::vertical()).add<Image>(MainUI::faceTexture(FRIENDLY_WITCH));
    auto& tutorial = body.add<Button>(localize("settings.tutorial"));
    tutorial.onTriggered(this, [this, &tutorial] {
        Click::click(tutorial);
        onBtnTutorialClick();
    });
    body.add<Button>(localize("settings.game_modes")).onTriggered(this, &HelpScreen::onBtnGameModesClick);
    // A build without a support address gets no feedback link. feedback_ then stays null, which is
    // why showAddress() may be reached only through that link.
    if (!buildSettings().supportEmail.empty()) {
        feedback_ = &body.add<Group>(Layout::vertical());
        feedback_->add<LinkButton>(localize("settings.feedback")).onTriggered(this, &HelpScreen::onBtnFeedbackClick);
    }
    body.add<Button>(localize("settings.credits")).onTriggered(this, &HelpScreen::onBtnCreditsClick);
}

void HelpScreen::onBtnTutorialClick() {
    if (!gameSettings().isTableActive())
        return enterTutorial();
    Alert::show(localize("are_you_sure"), localize("quit_game"),
                {{localize("game.popup.yes"), leaveGameForTutorial}, {localize("game.popup.no")}});
}

void HelpScreen::onBtnGameModesClick() {
    dispatchEvent(RouteEvent::SHOW_GAME_MODES);
}

void HelpScreen::onBtnFeedbackClick() {
    const std::string subject = fmt::format("Hauntdash Feedback - \"{}\"", ProfileUtil::getActiveProfileName());
    AppsUtil::composeMail(*this, buildSettings().supportEmail, subject, {}, [this](bool handedOver) {
        if (!handedOver)
            showAddress();
    });
}

void HelpScreen::showAddress() {
    feedback_->removeChildren();
    feedback_->add<Label>(localize("settings.feedback_address"), MainTheme::LABEL_SMALL_LIGHT_CENTERED);
    auto& address = feedback_->add<TextInput>();
    address.setName("supportAddress");
    address.setText(buildSettings().supportEmail);
    address.setTypicalText(buildSettings().supportEmail);
    address.setReadOnly(true);
    // Set before the focus, so that taking the focus below already selects the whole address.
    address.setSelectsAllOnFocus(true);
    address.setFocus();
}

void HelpScreen::onBtnCreditsClick() {
    dispatchEvent(RouteEvent::SHOW_CREDITS);
}

} // namespace hd
