#pragma once

#include "platform/display/Image.h"

namespace hd {

/// The moon, which crosses the sky from left to right on an arc that is the same whichever way the screen is turned.
class MoonAnimation final : public Image {
public:
    MoonAnimation();

    /// One frame along the arc. The moon is out of sight until the first.
    void nextStep();

private:
    void load();

    double angle_; ///< radians
};

} // namespace hd
