#pragma once

#include "game/ui/control/FacebookInviteButton.h"
#include "game/ui/screens/generic/PromptPopup.h"

namespace hd {

/// Asks the player to invite friends to the game. It goes as soon as Facebook's dialog has ended.
class FacebookFriendsInvitePopup final : public PromptPopup {
public:
    FacebookFriendsInvitePopup() : PromptPopup(MERRY_BAT) {}

    /// Whether the player has refused for good.
    static bool dontShowAgain() { return isRefused(FacebookInviteButton::INVITE_DATA); }

private:
    static constexpr std::string_view MERRY_BAT = "avatar_picture3";

    void addConsent(Group& column) override {
        column.add<FacebookInviteButton>().addEventListener(FacebookInviteButton::DIALOG_ENDED, this,
                                                            [this] { removeFromParent(); });
    }
    void refuse() override { FacebookInviteButton::record().set(DONT_SHOW_AGAIN, true); }
};

} // namespace hd
