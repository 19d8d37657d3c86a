/*
 * Looks up a profile online by the code the player types and imports it. OK appears once the code
 * is complete, and starts a search of the user documents for a matching userId. The answer reaches
 * onFound(), which either imports the document and reports COMPLETE, or shows an error and leaves
 * the input open for another try.
 */
#include "game/ui/screens/ImportProfileScreen.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/ProfileTransfer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/ui/MainTheme.h"
#include "game/ui/control/TransferCodeInput.h"

namespace hd {

ImportProfileScreen::ImportProfileScreen()
    : code_(content.add<TransferCodeInput>()),
      info_(content.add<Label>("", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)) {}

void ImportProfileScreen::initializeScreen() {
    for (ImageButton* button : {&btnHome, &btnClose, &btnOk})
        button->setVisible(false);
    header.setText(localize("import_profile"));
    subtitle.setText(localize("import_profile_subtitle"));
    code_.addEventListener(CHANGE, this, [this] { btnOk.setVisible(code_.isComplete()); });
}

void ImportProfileScreen::drawDefault() {
    // The input and the message share one width: on a screen 1000 wide with buttons of 100, the
    // smaller of 960 and 700, so 700.
    const double width = std::min(0.96 * size().width, 7 * btnSize);
    code_.fitTo(width);
    info_.setMaxWidth(width);
}

void ImportProfileScreen::onOkClick() {
    info_.setText(localize("settings.auth.msg7"));
    setBusy(true);
    Multiplayer::app42().findDocumentByKeyValue(lookUp_, GameSettings::dbName, App42::USERS, "userId", code_.code(),
                                                [this](const StorageAnswer& answer) { onFound(answer); });
}

void ImportProfileScreen::onBackClick() {
    // A late answer must not import a profile after the player has gone back.
    lookUp_.cancel();
    GenericScreen::onBackClick();
}

void ImportProfileScreen::onFound(const StorageAnswer& answer) {
    setBusy(false);
    if (answer.ok() && ProfileTransfer::import(answer.response->jsonDocList.front().jsonDoc, code_.code()))
        dispatchEvent(COMPLETE);
    else
        info_.setText(localize("connection.find_document_error"));
}

void ImportProfileScreen::setBusy(bool busy) {
    code_.setEnabled(!busy);
    btnOk.setEnabled(!busy);
}

} // namespace hd
