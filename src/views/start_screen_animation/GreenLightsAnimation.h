#pragma once

#include "views/start_screen_animation/CastlePiece.h"

namespace hd {

/// The spirit lights that pulse, in step, over the three entries.
class GreenLightsAnimation final : public CastlePiece {
public:
    GreenLightsAnimation();

    /// Puts the lights out and starts them over: all three, or only the door's.
    void setDefaultState(bool allLights = true);
    /// One frame of the pause between two pulses.
    void nextStep();

private:
    int framesToPulse_ = 0;
};

} // namespace hd
