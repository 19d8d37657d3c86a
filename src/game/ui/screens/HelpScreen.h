#pragma once

#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

/// The hub of the help: the tutorial, the modes, a letter to the makers and the credits.
class HelpScreen final : public FittedScreen {
private:
    void initializeScreen() override;
    void onBackClick() override { onCloseClick(); }

    void onBtnTutorialClick();
    void onBtnGameModesClick();
    void onBtnFeedbackClick();
    void onBtnCreditsClick();
    /// Without a mail program, the player can still read the address, and copy it.
    void showAddress();

    Group* feedback_ = nullptr;
};

} // namespace hd
