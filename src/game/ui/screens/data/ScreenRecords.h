#pragma once

#include "game/data/GameResult.h"
#include "game/ui/screens/data/VsWorldData.h"

namespace hd {

/// The screen to which the profile, name-change and options screens return; empty for their own default.
struct NextScreenData {
    std::string nextScreenId;
    /// The tab on which that screen opens again, when it has tabs; empty for its first.
    std::string nextTabId;
};

/// The screen that opened the records hub, if any.
struct RecordsScreenData {
    std::string prevScreenId;
};

/// The world cup's chosen event, as the server sent it, and the tab shown last. All are empty at first.
struct WorldCupScreenData {
    std::string start;
    std::string end;
    std::string category;
    std::string pid;
    std::string curTabScreenId;
};

using GameOverScreenData = GameResult;

/// What outlives the showing of a screen. The menu layer keeps one for the whole run.
struct ScreenRecords {
    NextScreenData nextScreenData;
    /// While the profile screen has led on to import or export: the profile that was active when it first opened.
    std::optional<std::string> profileBeforeTransfer;
    RecordsScreenData recordsScreenData;
    GameOverScreenData gameOverData;
    /// The player picked on the game-over screen.
    GameOverPlayerData playerData;
    VsWorldData vsWorldScreenData;
    WorldCupScreenData worldCupScreenData;
};

} // namespace hd
