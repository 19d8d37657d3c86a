#pragma once

#include "game/ui/screens/generic/GenericScreen.h"
#include "platform/ui/TextInput.h"

namespace hd {

/// Asks for a room's password. Only the rooms service knows it, so OK raises COMPLETE and the prompt then waits to be
/// removed or told of a refusal.
class GamePasswordPopup final : public GenericScreen {
public:
    /// The player has given up.
    static constexpr Event<> CANCEL{"cancel"};

    explicit GamePasswordPopup(const std::string& roomName);

    std::string password() const { return input_.text(); }
    void showRefusal();

protected:
    void initializeScreen() override;
    void drawDefault() override;
    void onOkClick() override;
    void onCloseClick() override;
    void onBackClick() override { onCloseClick(); }

private:
    Label& tip_;
    TextInput& input_;
};

} // namespace hd
