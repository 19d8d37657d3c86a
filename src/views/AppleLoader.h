#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace hd {

/// The spinner on the black cover: the castle's ghost flying round at the head of a ring of beads that fade and
/// shrink behind it, turning one place at a time.
class AppleLoader final : public Sprite {
public:
    /// `bead` is the picture of one bead, its disc in the middle; `color` tints it. `ghost` takes the place of the
    /// first bead, flying to the left at the foot of the ring.
    AppleLoader(const Texture& bead, const Texture& ghost, Rgb color = 0xFFFFFF, double radius = 100, int dots = 12,
                Milliseconds step = 80ms);

    void playLoading();
    void stopLoading();

private:
    Timer turn_;
};

} // namespace hd
