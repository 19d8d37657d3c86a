#pragma once

#include "platform/core/Owner.h"
#include "platform/display/Geometry.h"

namespace hd {

class GameView;

/// Chooses the scale of the art, and puts the players' seats in their places whenever the layout changes.
class LayoutController final : public Owner {
public:
    explicit LayoutController(GameView& view);

    /// Chooses the texture set and the base scale. They hold for the whole run, as the stage's longer side does.
    static void setBaseScale(Size stage);

    void setPlayerPositions();

private:
    GameView& view_;
};

} // namespace hd
