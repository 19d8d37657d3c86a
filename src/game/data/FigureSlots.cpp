/*
 * Finds a figure's place in three steps: the room's table gives the slot's point, the anchor
 * shifts it to the picture's bottom left corner, and clamping keeps the picture on the stage.
 * Coordinates start at the middle of the stage, with y growing downwards.
 */
#include "game/data/FigureSlots.h"

#include "game/data/FigureType.h"
#include "game/data/GameSettings.h"

#include <array>

namespace hd {

namespace {

/// The corner of a picture that lies on each slot's point, as the way from there to its bottom left corner, in
/// widths and heights of the picture.
constexpr std::array<Point, FigureType::COUNT> ANCHORS{{{0, 0}, {-1, 0}, {0, 1}, {-1, 1}, {0, 1}}};

using Room = std::array<Point, FigureType::COUNT>;
using Rooms = std::array<Room, SKIN_COUNT>;

// The rooms are returned in the order of `Skin`'s values, because `point` uses the skin as index.
// The up-stair room has one layout for both orientations.
Rooms slotPoints(bool landscape, double scale) {
    const double w2 = GameSettings::originalCardWidth * scale / 2;
    const double h2 = GameSettings::originalCardHeight * scale / 2;
    const double e = std::trunc(w2 / 4); // the gap round the card
    const double a = w2 + e;
    const double b = h2 + e;

    const Room upStair{
        {{1.5 * a, -h2 / 2}, {-1.5 * a + e, -h2 / 2}, {a + 0.9 * e, -3 * e}, {-a + 1.2 * e, -e}, {-w2, 0.9 * h2}}};
    if (landscape) {
        const Room vault{{{a, -0.45 * h2}, {-a, -0.45 * h2}, {1.5 * a, -e}, {-a, -e}, {-w2, h2}}};
        const Room library{{{1.5 * a + e, -h2 / 2}, {-1.5 * a, -h2 / 2}, {1.5 * a, -e}, {-a, -e}, {-w2, h2}}};
        const Room hall{{{1.5 * a + 2 * e, -h2 / 2 + e}, {-a, -h2 / 2 + e}, {1.5 * a, e}, {-a, e}, {-w2, h2}}};
        return {vault, library, hall, upStair};
    }
    const Room vault{{{a, -0.15 * h2}, {-a, -0.15 * h2}, {1.5 * w2, e}, {-a, e}, {-w2, 1.5 * b}}};
    const Room library{{{1.5 * a + e, -h2 / 2}, {-a, -h2 / 2}, {1.5 * w2, -e}, {-a, -e}, {-w2, b}}};
    const Room hall{{{w2, e}, {-w2 + e, e}, {a + e, h2}, {-a, h2}, {-w2, 8 * h2 / 3}}};
    return {vault, library, hall, upStair};
}

} // namespace

Point FigureSlots::point(int slot) const {
    // A square stage counts as portrait.
    const Rooms rooms = slotPoints(stage.width > stage.height, baseScale);
    return rooms[static_cast<std::size_t>(skin)].at(static_cast<std::size_t>(slot));
}

Point FigureSlots::foot(int slot, Size picture) const {
    const Point anchor = ANCHORS.at(static_cast<std::size_t>(slot));
    // Slot 1 anchors the bottom right corner: a picture 80 wide at x = -100 starts at -180.
    const Point wanted = point(slot) + Point{anchor.x * picture.width, anchor.y * picture.height};
    const Size half = stage * 0.5;
    // On a stage 800 wide, a picture 100 wide may start between -400 and 300. The picture must fit
    // the stage, since `std::clamp` needs ordered bounds.
    return {std::clamp(wanted.x, -half.width, half.width - picture.width),
            std::clamp(wanted.y, picture.height - half.height, half.height)};
}

} // namespace hd
