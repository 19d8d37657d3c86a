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

    /// A place's point on the stage; none for an index that is no place. On a screen that is very wide or very tall,
    /// some places step aside so that no seat covers another, or a figure.
    static std::optional<Point> getAvatarsPositionsByDeckIndex(int index);
    /// On a wide screen the seats above and below the card are smaller, to keep clear of it and of the figures.
    static double scaleOfPlace(int index);
    /// The place to which a point of the stage belongs.
    static int getDeckIndex(Point point);

    /// The active profile's order, or the first six places if it has none that makes sense.
    static SeatOrder storedOrder();
    /// Gives a seat the place on which it has been dropped, and its old one to whoever sat there.
    static void setNewAvatarPosition(Player& seat);
};

} // namespace hd
