#pragma once

#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

/// Who made the game. Leaving by Back counts as having read it.
class CreditsScreen final : public FittedScreen {
private:
    void initializeScreen() override;
    void drawDefault() override;
    void onBackClick() override;

    void addTitle(Group& panel);
    void addLink(Group& panel, const std::string& address);

    Label* text_ = nullptr;
};

} // namespace hd
