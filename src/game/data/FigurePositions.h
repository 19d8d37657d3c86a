#pragma once

#include "game/data/FigureType.h"
#include "platform/core/Owner.h"
#include "platform/display/Geometry.h"

#include <array>

namespace hd {

/// Which figure stands in which slot. Every new game shuffles each row; a turn of the screen or another room only moves
/// the slots. Both raise UPDATE_FIGURE_POSITIONS.
class FigurePositions final : public Owner {
public:
    FigurePositions();

    /// Where the bottom left corner of the figure's picture belongs, from the middle of the stage.
    Point footOf(FigureType figure, Size picture) const;

private:
    void resetGame(bool keep);
    static void updateFigurePositions();

    std::array<int, FigureType::COUNT> slots_{0, 1, 2, 3, 4}; ///< in figure order
};

} // namespace hd
