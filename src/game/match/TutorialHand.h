#pragma once

#include "game/data/FigureType.h"
#include "platform/display/Image.h"

namespace hd {

/// The hand that shows which figure to grab. It is hidden until it is given one.
class TutorialHand final : public Image {
public:
    TutorialHand();

    /// Draws the figure towards the player's seat, again and again.
    void startMoving(FigureType figure);
    /// Lets the present pass end.
    void stopMoving() { moving_ = false; }
    void pulse(FigureType figure);
    void hide();

private:
    void pass();
    void placeOnFigure();

    FigureType figure_ = FigureType::GHOST;
    bool moving_ = false;
};

} // namespace hd
