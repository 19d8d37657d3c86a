/*
 * Runs an export as a chain in which each step starts the next from its callback: sign in, find
 * the user's document, replace its content, then compose the mail. The button starts the chain and
 * info_ tells how it goes. Sign-in runs in signIn_, while the backend calls and the mail run under
 * export_, so leaving has to stop both. COMPLETE is raised once the mail has been handed over.
 */
#include "game/ui/screens/ExportProfileScreen.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/multiplayer/ProfileTransfer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/ui/MainTheme.h"
#include "game/utils/AppsUtil.h"
#include "particles/Click.h"
#include "platform/ui/Button.h"

namespace hd {

namespace {

constexpr double TEXT_WIDTH = 0.9; ///< of the screen

} // namespace

ExportProfileScreen::ExportProfileScreen()
    : exportButton_(content.add<Button>(localize("export_profile_title") + " " + ProfileUtil::getActiveProfileName())),
      info_(content.add<Label>("", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)) {}

void ExportProfileScreen::initializeScreen() {
    for (ImageButton* button : {&btnHome, &btnClose, &btnOk})
        button->setVisible(false);
    header.setText(localize("export_profile_title") + " " + localize("profile.title"));
    subtitle.setText(localize("export_profile_expl"));
    exportButton_.setName("exportProfileButton");
    exportButton_.onTriggered(this, &ExportProfileScreen::onExportClick);

    // The search needs the online id of the signed-in player, so it hangs on the success of the
    // sign-in.
    signIn_.onSuccess = [this] { findDocument(); };
    signIn_.addEventListener(MultiplayerEvent::AUTHENTICATION_PROGRESS, &info_, &Label::setText);
    // A rejected name is treated like any other failed sign-in: its message is shown and the
    // button comes back.
    for (const auto& end : {MultiplayerEvent::AUTHENTICATION_FAILED, MultiplayerEvent::AUTHENTICATION_INVALID_NAME})
        signIn_.addEventListener(end, this, &ExportProfileScreen::onSignInFailed);
}

void ExportProfileScreen::drawDefault() {
    exportButton_.setMaxWidth(TEXT_WIDTH * size().width);
    // The smaller limit wins: with a width of 1000 and buttons of 100, min(900, 800) gives 800.
    info_.setMaxWidth(std::min(TEXT_WIDTH * size().width, 8 * btnSize));
}

void ExportProfileScreen::onBackClick() {
    // The callbacks of both hold this screen and write to its label, so they are stopped before
    // the screen is left.
    export_.cancel();
    signIn_.destroy();
    GenericScreen::onBackClick();
}

void ExportProfileScreen::onExportClick() {
    Click::click(exportButton_);
    if (!ProfileUtil::hasActiveProfile())
        return;
    // Disabled before anything is sent, so that a second press can't start another chain beside
    // this one. A failed sign-in enables it again.
    exportButton_.setEnabled(false);

    // Kept as a function because it runs at one of two moments. With a session or connection open,
    // deactivate gets it as the follow-up; otherwise it is called at once.
    const auto signIn = [this] { signIn_.authenticate(ProfileUtil::getActiveProfileName(), false); };
    if (multiplayer().isAuthenticated() || multiplayer().isConnected())
        multiplayer().deactivate(export_, signIn);
    else
        signIn();
}

void ExportProfileScreen::onSignInFailed(const std::string& message) {
    info_.setText(message);
    exportButton_.setEnabled(true);
}

void ExportProfileScreen::findDocument() {
    info_.setText(localize("settings.auth.msg7"));
    const auto onFound = [this](const StorageAnswer& answer) {
        if (answer.ok())
            replaceDocument(answer.response->jsonDocList.front());
        else
            info_.setText(localize("connection.find_document_error"));
    };
    Multiplayer::app42().findDocumentByKeyValue(export_, GameSettings::dbName, App42::USERS, "userId", activeOnlineId(),
                                                onFound);
}

void ExportProfileScreen::replaceDocument(const BackendDocument& document) {
    const auto onReplaced = [this](const StorageAnswer& answer) {
        if (answer.ok())
            sendMail();
        else
            info_.setText(localize("connection.update_document_error"));
    };
    // The document found before supplies both parts: its docId names the record to overwrite, and
    // its JSON goes into the export as the base for the new content.
    Multiplayer::app42().updateDocumentById(export_, GameSettings::dbName, App42::USERS, document.docId,
                                            ProfileTransfer::exportActiveProfile(document.jsonDoc), onReplaced);
}

void ExportProfileScreen::sendMail() {
    const std::string recipient = localize("export_profile_email_toWhom");
    const std::string subject = localize("export_profile_email_subject");
    const std::string body = localize("export_profile_email_body", activeOnlineId());

    // The body is captured by copy, since the answer may come after this method has returned.
    AppsUtil::composeMail(export_, recipient, subject, body, [this, body](bool handedOver) {
        if (!handedOver) {
            // Without a mail program, this is the only way for the player to learn the code.
            exportButton_.setVisible(false);
            // Also taken out of the layout, so that no gap is left where the button stood.
            exportButton_.setIncludeInLayout(false);
            info_.setText(body);
            return;
        }
        info_.setText("");
        dispatchEvent(COMPLETE);
    });
}

} // namespace hd
