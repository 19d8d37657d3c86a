#pragma once

#include "game/data/Skin.h"
#include "platform/display/Geometry.h"

namespace hd {

/// The five places round the card where figures stand: slots 0 and 1 behind it, 2 to 4 in front.
struct FigureSlots {
    static constexpr int BACK_ROW = 2;

    Skin skin;
    Size stage;
    double baseScale;

    /// The slot's point, from the middle of the stage.
    Point point(int slot) const;
    /// Where the bottom left corner of a picture comes to lie in the slot, moved in as far as the stage's edge needs.
    Point foot(int slot, Size picture) const;
};

} // namespace hd
