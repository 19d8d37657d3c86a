#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace hd {

/// The three drips that fall now and then into the vault's puddle.
class DropsAnimation final : public Sprite {
public:
    DropsAnimation();

    /// Counts one frame towards each drip's next fall.
    void nextStep();

private:
    struct Drip {
        MovieClip& clip;
        int period;
        int counter = 0;
    };

    void splash() const;

    std::vector<Drip> drips_;
};

} // namespace hd
