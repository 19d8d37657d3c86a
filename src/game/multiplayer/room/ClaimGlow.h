#pragma once

#include "game/data/PlayerData.h"

namespace hd {

/// Answers a grab in a room at once, before the devices have agreed on it: the figure's glow flies to the seat.
class ClaimGlow {
public:
    static void show(FigureType figure, const PlayerData& player);
};

} // namespace hd
