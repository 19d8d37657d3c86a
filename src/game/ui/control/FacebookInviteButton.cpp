/*
 * Opens the invitation dialog once the player is logged in, and keeps in `DB` whether one was
 * finished.
 */
#include "game/ui/control/FacebookInviteButton.h"

#include "game/utils/DB.h"
#include "game/utils/Facebook.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr std::string_view IS_INVITED = "isInvited";

} // namespace

FacebookInviteButton::FacebookInviteButton(bool big) : FacebookButton(localize("facebook.invite.button"), big) {
    setName("invite");
}

bool FacebookInviteButton::isFriendsInvited() {
    return record()[IS_INVITED].asBool().value_or(false);
}

Value FacebookInviteButton::record() {
    // Anything stored that is not a map is replaced by a new record with both flags false.
    if (const Value stored = DB::getObject(INVITE_DATA); stored.isMap())
        return stored;
    return DB::saveObject(INVITE_DATA, Value::map({{std::string(IS_INVITED), false}, {"dontShowAgain", false}}));
}

void FacebookInviteButton::onButtonClick() {
    const auto onOutcome = [this](DialogOutcome outcome) {
        // Other outcomes leave the flag as it was, but DIALOG_ENDED is raised for them too and
        // carries the outcome.
        if (outcome == DialogOutcome::Finished)
            record().set(IS_INVITED, true);
        dispatchEvent(DIALOG_ENDED, outcome);
    };
    Facebook::showRequestDialog(*this, localize("facebook.invite.title"), localize("hauntdash"), {}, onOutcome);
}

} // namespace hd
