#pragma once

#include "platform/core/Time.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace hd {

class AppleLoader;

/// The native layer: the black cover under which the views change places, its spinner, and at start-up two logos.
class GameConteiner final : public Sprite {
public:
    /// How long the cover takes to fade, either way.
    static constexpr Seconds SPEED_HIDE_BG = 1s;

    GameConteiner();

private:
    void fadeCover(double alpha, void (*onFaded)());
    void removeLoaderLock();
    void showFailure(const std::string& path);
    void positionByOrientation();

    Quad& cover_;
    AppleLoader& spinner_;
    Weak<Image> logo_;
    Weak<Image> partnerLogo_;
    Weak<DisplayObject> failure_;
};

} // namespace hd
