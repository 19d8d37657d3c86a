#pragma once

#include "game/data/GameMode.h"
#include "game/data/PlayerData.h"
#include "platform/core/Value.h"

namespace hd {

class GameStatistics;

/// The player with the most cards who is still in the game; of equals, the one whose right grabs took the least time,
/// and then the later. `players` must not be empty.
const PlayerData& getWinner(const PlayerList& players, const GameStatistics& statistics);

/// Adds one game of the named player to a profile's statistics: to the record of its mode, and to the totals.
void addGameToStatistics(Value profileStatistics, GameMode mode, const GameStatistics& game, const std::string& name,
                         bool won);

} // namespace hd
