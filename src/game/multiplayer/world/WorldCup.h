#pragma once

#include "game/multiplayer/world/CupCalendar.h"
#include "platform/core/Owner.h"

#include <functional>
#include <string_view>

namespace hd {

/// A player's line in the results of an event or, without a score, in the overall ranking.
struct CupRank {
    std::string rank;
    std::string name;
    std::string score;
    std::string cupPoints;
};

/// Reads the tournament from the maker's server. A request that fails ends like one with an empty reply.
class WorldCup {
public:
    /// Only a player's first games in an event count, and only those that were long enough.
    static constexpr int COUNTED_GAMES = 3;
    static constexpr Milliseconds SHORTEST_GAME{56'000};

    /// How a player stands in the running event.
    struct BestGame {
        std::optional<double> games;
        std::optional<double> score;
    };
    using RanksDone = std::function<void(std::vector<CupRank>)>;

    static void requestCalendar(const Owner& owner, std::function<void(const CupCalendar&)> done);
    static void requestBestGame(const Owner& owner, const std::string& nick, std::function<void(const BestGame&)> done);
    static void requestRanking(const Owner& owner, RanksDone done);
    static void requestEventResults(const Owner& owner, const std::string& pid, RanksDone done);

    /// Entries with an unreadable date are left out.
    static CupCalendar readCalendar(std::string_view json);
    /// Best first. Entries with an unreadable rank are left out.
    static std::vector<CupRank> readRanks(std::string_view json);
    /// The last row with that name.
    static std::optional<int> rowOf(const std::vector<CupRank>& ranks, const std::string& name);
};

} // namespace hd
