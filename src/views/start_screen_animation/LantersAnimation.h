#pragma once

#include "views/start_screen_animation/CastlePiece.h"

namespace hd {

/// The glow of the two lanterns beside the door.
class LantersAnimation final : public CastlePiece {
public:
    LantersAnimation();

    /// One frame of their flicker.
    void showLight();
};

} // namespace hd
