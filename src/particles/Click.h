#pragma once

#include "platform/display/ParticleSystem.h"

namespace hd {

/// Bursts of particles, over everything else on the screen.
class Click {
public:
    enum class Preset {
        Click,       ///< a pressed button
        Achievement, ///< an achievement or a message popping up
        GameOver,    ///< the winner's picture
        Loader,      ///< the endless drift behind the menus, from the middle of the stage
    };

    static constexpr Seconds CLICK_DUR = 0.1s;
    static constexpr Seconds ACHIEVEMENT_DUR = 1s;
    static constexpr Seconds GAMEOVER_DUR = 0.5s;
    static constexpr Seconds LOADER_DUR = ParticleSystem::ENDLESS;

    /// Emits from the middle of the target. The burst removes itself when its last particle has died; an endless one
    /// is ended by removing it, and may be moved to another parent.
    static ParticleSystem& click(const DisplayObject& target, Preset preset = Preset::Click,
                                 Seconds duration = CLICK_DUR);
};

} // namespace hd
