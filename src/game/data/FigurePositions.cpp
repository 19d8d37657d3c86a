/*
 * Keeps a slot number for each figure and turns it into a point on request, from the current room,
 * stage size and scale. No point is stored, so listeners must ask again after each update.
 */
#include "game/data/FigurePositions.h"

#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/FigureSlots.h"
#include "game/data/GameSettings.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"

#include <span>

namespace hd {

FigurePositions::FigurePositions() {
    GameActions::addEventListener(GameActionsEvents::RESET_GAME, this, &FigurePositions::resetGame);
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, updateFigurePositions);
    resetGame(false);
}

Point FigurePositions::footOf(FigureType figure, Size picture) const {
    const FigureSlots slots{globalVars().skinIndex, Stage::instance().stageSize(), baseScale()};
    return slots.foot(slots_[static_cast<std::size_t>(figure.order)], picture);
}

void FigurePositions::resetGame(bool keep) {
    if (keep)
        return;
    // The index is the figure and the value its slot, so {0, 1, 2, 3, 4} may become {1, 0, 4, 2,
    // 3}: the first two figures always stay in the back row.
    const std::span<int> all(slots_);
    for (std::span<int> row : {all.first(FigureSlots::BACK_ROW), all.subspan(FigureSlots::BACK_ROW)})
        rng().shuffle(row);
    updateFigurePositions();
}

void FigurePositions::updateFigurePositions() {
    GameActions::dispatchGameAction(GameActionsEvents::UPDATE_FIGURE_POSITIONS);
}

} // namespace hd
