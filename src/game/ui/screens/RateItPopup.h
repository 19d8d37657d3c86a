#pragma once

#include "game/ui/screens/generic/PromptPopup.h"

namespace hd {

/// Asks the player to rate the game in the store.
class RateItPopup final : public PromptPopup {
public:
    RateItPopup();

    /// Whether the player has refused for good.
    static bool dontShowAgain();

private:
    void addConsent(Group& column) override;
    void refuse() override;
    void onRateClick();
};

} // namespace hd
