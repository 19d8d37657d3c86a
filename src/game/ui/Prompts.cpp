#include "game/ui/Prompts.h"

#include "game/ui/MainUI.h"
#include "game/ui/screens/RateItPopup.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"

namespace hd {

namespace {

/// As `AppsUtil::getPrevPopupId` reads it.
constexpr int RATING_PROMPT = 1;

bool isRatingAvailable() {
    return AppsUtil::canBeRated() && !AppsUtil::isAppAlreadyRated() && !RateItPopup::dontShowAgain();
}

} // namespace

void showNextPrompt() {
    if (!isRatingAvailable())
        return;
    MainUI::showPopup<RateItPopup>();
    DB::saveObject(AppsUtil::PREV_POPUP_ID, RATING_PROMPT);
}

} // namespace hd
