#include "game/ui/screens/RateItPopup.h"

#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "platform/ui/Button.h"

namespace hd {

namespace {

constexpr std::string_view RATE_ALERT = "rate_alert";
constexpr std::string_view DONT_SHOW_AGAIN = "dontShowAgain";
constexpr std::string_view SMILING_PUMPKIN = "avatar_picture5";

// Of the button size.
constexpr double BUTTON_GAP = 0.5;
constexpr double REFUSAL_HEIGHT = 0.65;

} // namespace

bool RateItPopup::dontShowAgain() {
    return DB::getObject(RATE_ALERT)[DONT_SHOW_AGAIN].asBool().value_or(false);
}

void RateItPopup::initializeScreen() {
    btnOk.setVisible(false);
    btnClose.setVisible(false);
    screenLayout.verticalAlign = Align::Center;

    content.add<Image>(MainUI::faceTexture(SMILING_PUMPKIN));
    auto& column = content.add<Group>(Layout::vertical(BUTTON_GAP * btnSize, Align::Justify));
    column.add<Button>(localize("rate"), MainTheme::BUTTON_GREEN).onTriggered(this, &RateItPopup::onRateClick);
    auto& later = column.add<Button>(localize("later"));
    later.setHeight(REFUSAL_HEIGHT * btnSize);
    later.onTriggered(this, [this] { onCloseClick(); });
    auto& never = column.add<Button>(localize("no_thanks"));
    never.setHeight(REFUSAL_HEIGHT * btnSize);
    never.onTriggered(this, &RateItPopup::onNoTriggered);
}

void RateItPopup::drawDefault() {
    content.setY(0);
    content.setHeight(size().height);
}

void RateItPopup::onRateClick() {
    AppsUtil::showRateIt();
    onCloseClick();
}

void RateItPopup::onNoTriggered() {
    DB::saveObject(RATE_ALERT, DB::getObject(RATE_ALERT).set(DONT_SHOW_AGAIN, true));
    onCloseClick();
}

} // namespace hd
