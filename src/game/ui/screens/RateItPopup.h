#pragma once

#include "game/ui/screens/generic/GenericPopup.h"

namespace hd {

/// Asks the player to rate the game in the store.
class RateItPopup final : public GenericPopup {
public:
    /// Whether the player has refused for good.
    static bool dontShowAgain();

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onRateClick();
    void onNoTriggered();
};

} // namespace hd
