/*
 * Asks for a rating through PromptPopup, and keeps a refusal in the DB object under RATE_ALERT,
 * the key that dontShowAgain looks up.
 */
#include "game/ui/screens/RateItPopup.h"

#include "game/ui/MainTheme.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "platform/ui/Button.h"

namespace hd {

namespace {

constexpr std::string_view RATE_ALERT = "rate_alert";
constexpr std::string_view SMILING_PUMPKIN = "avatar_picture5";

} // namespace

RateItPopup::RateItPopup() : PromptPopup(SMILING_PUMPKIN) {}

bool RateItPopup::dontShowAgain() {
    return isRefused(RATE_ALERT);
}

void RateItPopup::addConsent(Group& column) {
    column.add<Button>(localize("rate"), MainTheme::BUTTON_GREEN).onTriggered(this, &RateItPopup::onRateClick);
}

void RateItPopup::refuse() {
    // The flag is added to the object already stored, so whatever else it holds is written back
    // with it.
    DB::saveObject(RATE_ALERT, DB::getObject(RATE_ALERT).set(DONT_SHOW_AGAIN, true));
}

void RateItPopup::onRateClick() {
    AppsUtil::showRateIt();
    onCloseClick();
}

} // namespace hd
