#pragma once

#include "game/utils/StatisticResult.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace hd {

/// A player as they stood when the game ended. It is a copy, so the reset for the next game leaves it alone.
struct FinishedPlayer {
    int id = 0;
    std::string name;
    std::string avatarName;
    int score = 0;
    int bonus = 0;
    bool enabled = true;
    bool isOnlinePlayer = false;
    /// 1 to 4 for a computer player.
    std::optional<int> aiLevel;

    int allScore() const { return score + bonus; }
};

struct GameOverPlayerData {
    FinishedPlayer data;
    StatisticResult statisticResult;
};

/// How a game ended.
struct GameResult {
    /// In player order.
    std::vector<GameOverPlayerData> players;
    FinishedPlayer winner;

    const GameOverPlayerData* find(std::string_view name) const {
        const auto found = std::ranges::find_if(players, [&](const auto& player) { return player.data.name == name; });
        return found == players.end() ? nullptr : &*found;
    }
};

} // namespace hd
