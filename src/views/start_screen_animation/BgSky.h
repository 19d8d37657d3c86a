#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace hd {

/// One layer of clouds: two copies of a picture side by side, which drift to the right without end.
class BgSky final : public Sprite {
public:
    /// A back layer is enlarged until its upper half covers the stage; the front layer is a faint veil.
    enum class Depth { Back, Front };

    BgSky(std::string_view textureName, Depth depth);

    /// One frame of the drift.
    void tween();
    /// Brings the front layer into view.
    void fadeIn();
    /// Lifts a back layer by so many pixels from where its middle lies on the stage's bottom edge.
    void place(double lift);

    void removeSky() { removeChildren(); }
    /// Builds the strip again after `removeSky`.
    void update();

private:
    void load();
    void buildStrip();

    std::string_view textureName_;
    Depth depth_;
    double parallax_; ///< pixels in a frame
    Size copy_;       ///< as it is shown
};

} // namespace hd
