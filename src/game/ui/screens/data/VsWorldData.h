#pragma once

#include "game/ui/screens/data/RankData.h"

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace hd {

/// What the vs-world screen knows of the last game, kept from one showing to the next.
struct VsWorldData {
    /// 0 description, 1 statistics, 2 ranking.
    int pageIndex = 0;
    /// The round of the last finished game; while it is empty there are no results.
    std::string prevGameName;
    std::string playerName;

    /// In seconds; `fastest` is infinite for a game without a grab.
    double fastest = 0;
    double longest = 0;
    double average = 0;
    int right = 0;
    int wrong = 0;
    int score = 0;

    // Each of these is there once the backend has answered.
    std::optional<std::map<std::string, double>> playersGlobalRating;
    std::optional<int> rank;
    std::optional<std::vector<RankData>> rankListData;
    /// Only for a place in the top block.
    std::optional<int> ratingBonus;
    /// How many entries the round's board has; the list may leave some out.
    int boardSize = 0;

    bool hasGrabs() const { return std::isfinite(fastest); }
    void clear() { *this = {}; }
};

} // namespace hd
