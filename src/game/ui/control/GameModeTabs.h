#pragma once

#include "game/data/GameMode.h"
#include "platform/ui/TabBar.h"

namespace hd {

/// What the menus call a mode.
std::string gameModeName(GameMode mode);

/// A tab for each of the three modes that the castle offers.
class GameModeTabs final : public TabBar {
public:
    GameModeTabs();

    GameMode selectedMode() const;
};

} // namespace hd
