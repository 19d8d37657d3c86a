/*
 * Picks at most one of two requests, to rate or to invite, and shows it as a popup. The kind shown
 * is saved in `DB` for the next choice.
 */
#include "game/ui/Prompts.h"

#include "game/ui/MainUI.h"
#include "game/ui/screens/FacebookFriendsInvitePopup.h"
#include "game/ui/screens/RateItPopup.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"

namespace hd {

namespace {

/// As `AppsUtil::getPrevPopupId` reads it.
constexpr int RATING_PROMPT = 1;
constexpr int INVITATION_PROMPT = 2;

bool isRatingAvailable() {
    return AppsUtil::canBeRated() && !AppsUtil::isAppAlreadyRated() && !RateItPopup::dontShowAgain();
}

bool isInvitationAvailable() {
    return FacebookButton::isSupported() && !FacebookFriendsInvitePopup::dontShowAgain();
}

} // namespace

void showNextPrompt() {
    // While both are available, a previous id of 1 leads to the invitation and any other to the
    // rating. If one is unavailable, the other shows whatever came before.
    if (isInvitationAvailable() && (!isRatingAvailable() || AppsUtil::getPrevPopupId() == RATING_PROMPT)) {
        MainUI::showPopup<FacebookFriendsInvitePopup>();
        DB::saveObject(AppsUtil::PREV_POPUP_ID, INVITATION_PROMPT);
    } else if (isRatingAvailable()) {
        MainUI::showPopup<RateItPopup>();
        DB::saveObject(AppsUtil::PREV_POPUP_ID, RATING_PROMPT);
    }
}

} // namespace hd
