#pragma once

#include "platform/display/Sprite.h"

#include <functional>

namespace hd {

/// One footprint of a countdown, to the right of its origin when mirrored and to the left when not. The higher its
/// index, the later it appears.
class BackFoot final : public Sprite {
public:
    BackFoot(bool mirrored, int index);

    /// Fades out over a second, removes itself, and then calls back.
    void startHide(std::function<void()> onComplete = {});
};

} // namespace hd
