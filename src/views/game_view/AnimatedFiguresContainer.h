#pragma once

#include "game/data/FigureType.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace hd {

class FigureAnimationData;

/// The figures that are off the table: under a finger, flying to a seat, resting there, or coming back in a puff.
///
/// A table point is a figure's foot point in the table's coordinates; a seat point is on the stage. Before the table
/// is built every operation finds no figure to move.
class AnimatedFiguresContainer final : public Sprite {
public:
    /// The figures that `returnFigures` sent back stand on the table again. Those taken meanwhile stay where they are,
    /// so nothing has to be shown or hidden afterwards.
    static constexpr Event<> FIGURES_RETURNED{"FiguresReturned"};

    AnimatedFiguresContainer();

    /// There for the whole run. It raises FIGURES_RETURNED, and `GameEvent::ANIMATION_FINISHED` once a figure has
    /// landed and no other is flying, waiting or returning.
    static EventDispatcher& eventDispatcher();

    void animateFigure(FigureType figure, Point tablePoint, Point seatPoint);
    /// The figure wriggles in its place while a swipe is being decided.
    void startWaitingAnimation(FigureType figure, Point tablePoint);
    void stopWaitingAnimation(FigureType figure);
    /// The seat of whoever holds the figure has moved.
    void setEndPosition(FigureType figure, Point seatPoint);
    /// Sends back every figure taken so far; with none taken, FIGURES_RETURNED is raised at once.
    /// A figure can be grabbed again as soon as it begins to reappear.
    void returnFigures();
    /// For a reset: ends every flight, wait and return, and raises nothing.
    void hideAllFigures();

    /// No figure is flying, waiting or returning.
    bool isSettled() const;
    bool isReturning() const { return returning_; }

    void nextStep();

private:
    void build();
    FigureAnimationData* recordOf(FigureType figure) const;
    void announceLanding();

    std::vector<FigureAnimationData*> records_; ///< the children, in figure order
    bool returning_ = false;
    bool landed_ = false; ///< and not announced yet
};

} // namespace hd
