#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace hd {

class FootTrail;

/// The three footprints that fade before a room's game begins. It removes itself after the last.
class FootCountdown final : public Sprite {
public:
    explicit FootCountdown(std::function<void()> onComplete);

private:
    void onTick();

    FootTrail& trail_;
    Timer timer_;
    std::function<void()> onComplete_;
};

} // namespace hd
