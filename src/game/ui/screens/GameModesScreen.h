#pragma once

#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

class GameModeTabs;

/// Explains the three modes, one at a time.
class GameModesScreen final : public FittedScreen {
public:
    GameModesScreen();

private:
    void initializeScreen() override;
    void drawDefault() override;
    void showDescription();

    GameModeTabs& tabs_;
    Label& description_;
};

} // namespace hd
