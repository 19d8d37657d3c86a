#pragma once

#include "game/ui/screens/generic/GenericPopup.h"

namespace hd {

/// Asks the player a favour, which they can grant, put off, or refuse for good.
class PromptPopup : public GenericPopup {
protected:
    static constexpr std::string_view DONT_SHOW_AGAIN = "dontShowAgain";

    /// `asker` is the avatar whose face stands over the buttons.
    explicit PromptPopup(std::string_view asker);

    /// Whether the record in `DB` holds a refusal.
    static bool isRefused(std::string_view recordKey);

    /// Adds the button that grants it.
    virtual void addConsent(Group& column) = 0;
    /// Stores the refusal.
    virtual void refuse() = 0;

private:
    void initializeScreen() final;
    void drawDefault() final;
};

} // namespace hd
