#pragma once

#include "game/ui/control/FacebookButton.h"
#include "platform/extensions/SocialExtension.h"

namespace hd {

/// Lets the player invite friends to the game, and remembers that it was done.
class FacebookInviteButton final : public FacebookButton {
public:
    /// The key in `DB` of the record that this button shares with the prompt.
    static constexpr std::string_view INVITE_DATA = "facebook_invite";
    static constexpr Event<DialogOutcome> DIALOG_ENDED{"dialogEnded"};

    explicit FacebookInviteButton(bool big = true);

    static bool isFriendsInvited();
    /// The stored record, made if there is none.
    static Value record();

private:
    void onButtonClick() override;
};

} // namespace hd
