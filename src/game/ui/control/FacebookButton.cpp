/*
 * Turns a tap into a logged-in player and reports it by events. A player who is logged in already
 * is reported at once; a fresh login goes on to fetch the player's own profile, store its id and
 * link it to the online id.
 */
#include "game/ui/control/FacebookButton.h"

#include "game/multiplayer/OnlineAccess.h"
#include "game/ui/MainTheme.h"
#include "game/utils/Facebook.h"

namespace hd {

FacebookButton::FacebookButton(std::string label, bool big)
    : Button(big ? std::move(label) : "", big ? MainTheme::BUTTON_FACEBOOK_BIG : MainTheme::BUTTON_FACEBOOK),
      settings_(ProfileUtil::getActiveProfileSettings()) {
    onTriggered(this, &FacebookButton::onTap);
}

bool FacebookButton::isSupported() {
    return Facebook::isSupported();
}

void FacebookButton::onTap() {
    // Drops a login still pending from an earlier tap.
    login_.cancel();
    if (Facebook::isLoggedIn()) {
        // Here the event precedes the hook, while `onLogin` calls the hook first, so subclasses
        // cannot rely on one order.
        dispatchEvent(LOGIN_COMPLETE);
        onButtonClick();
    } else if (isSupported()) {
        Facebook::logIn(login_, guard([this](bool loggedIn) { onLogin(loggedIn); }));
    }
}

void FacebookButton::onLogin(bool loggedIn) {
    if (!loggedIn)
        return dispatchEvent(LOGIN_FAILED);
    onButtonClick();
    dispatchEvent(LOGIN_COMPLETE);
    updateFacebookId();
}

void FacebookButton::updateFacebookId() {
    Facebook::requestOwnProfile(*this, [this](const std::optional<SocialProfile>& profile) {
        if (!profile)
            return dispatchEvent(UPDATE_ID_FAILED);
        // Stored before the link is tried, so the id stays in the profile even if linking fails.
        settings_.set(Facebook::ID_KEY, profile->id);
        if (const std::string onlineId = settings_[ONLINE_ID].asString().value_or(""); !onlineId.empty()) {
            Facebook::link(*this, onlineId, profile->id, [this](Facebook::LinkOutcome outcome) {
                dispatchEvent(outcome == Facebook::LinkOutcome::Linked ? UPDATE_ID_COMPLETE : UPDATE_ID_FAILED);
            });
        }
    });
}

} // namespace hd
