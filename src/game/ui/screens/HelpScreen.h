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
};

} // namespace hd
