#pragma once

#include "game/data/GameResult.h"
#include "game/ui/screens/data/RoomRow.h"

/// Made-up records for the exhibits to show.
namespace hd::props {

/// A game that the active profile has won. The second player is a computer.
GameResult result(int players);

/// Gives the active profile statistics, and the device a full board, of games with several players.
void storeRecords();

std::vector<RoomRow> rooms();

} // namespace hd::props
