/*
 * One array fixes the order of the tabs, so a tab's index converts straight back into its mode.
 */
#include "game/ui/control/GameModeTabs.h"

#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr std::array MODES{GameMode::Survival, GameMode::VsWorld, GameMode::Hotseat};

} // namespace

std::string gameModeName(GameMode mode) {
    if (mode == GameMode::Survival)
        return localize("HintInStartGame.singleplayer");
    return localize(mode == GameMode::VsWorld ? "HintInStartGame.vsworld" : "HintInStartGame.multiplayer");
}

GameModeTabs::GameModeTabs() : TabBar({gameModeName(MODES[0]), gameModeName(MODES[1]), gameModeName(MODES[2])}) {}

GameMode GameModeTabs::selectedMode() const {
    // at() throws for an index outside the array; a negative one becomes huge in the cast.
    return MODES.at(static_cast<std::size_t>(selectedIndex()));
}

} // namespace hd
