#pragma once

#include "game/ui/screens/generic/GenericPopup.h"
#include "platform/display/Ease.h"

namespace hd {

/// Slides in over a room's table, and offers to call Facebook friends into that room.
class OnlineGameInviteFacebookFriendsPopup final : public GenericPopup {
public:
    OnlineGameInviteFacebookFriendsPopup();

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onCloseClick() override;

    void invite();
    void slideTo(double shown, Ease ease, std::function<void()> then);

    Group& offer_;
    Label& text_;
    /// How far the offer has slid in, from 0 to 1.
    double shown_ = 0;
    Scope slide_;
};

} // namespace hd
