#pragma once

#include "game/data/GameSettings.h"
#include "platform/display/Geometry.h"

#include <array>
#include <optional>

namespace hd {

class Player;

/// The eight places round the edge of the screen, and who sits where.
///
///     0  6  2
///     4     5
///     3  7  1
class PlayersPositionsCommander {
public:
    static constexpr int PLACES = 8;
    /// The place of each player, in player order.
    using SeatOrder = std::array<int, GameSettings::MAX_PLAYERS>;

    /// A place's point on the stage; none for an index that is no place.
    static std::optional<Point> getAvatarsPositionsByDeckIndex(int index);
    /// The place to which a point of the stage belongs.
    static int getDeckIndex(Point point);

    /// The active profile's order, or the first six places if it has none that makes sense.
    static SeatOrder storedOrder();
    /// Gives a seat the place on which it has been dropped, and its old one to whoever sat there.
    static void setNewAvatarPosition(Player& seat);
};

} // namespace hd
