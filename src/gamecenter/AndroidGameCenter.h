#pragma once

#include "game/data/BuildSettings.h"
#include "gamecenter/IGameCenter.h"

namespace hd {

/// Google Play Games, which issues the ids of the boards and has its own screen to choose between them.
class AndroidGameCenter final : public IGameCenter {
public:
    using IGameCenter::IGameCenter;

    std::string_view icon() const override { return "GooglePlay-Icon"; }

private:
    std::string idOf(LeaderboardType board) const override {
        const BuildSettings& build = buildSettings();
        return board == LeaderboardType::SOLO ? build.playGamesSoloBoard : build.playGamesVsWorldBoard;
    }
    std::string defaultBoardId() const override { return {}; }
};

} // namespace hd
