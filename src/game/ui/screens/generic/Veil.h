#pragma once

#include "platform/display/InvertedMask.h"
#include "platform/display/Quad.h"

#include <span>

namespace hd {

/// The dark behind a menu, with a few see-through holes that drift in circles.
class Veil final : public InvertedMask {
public:
    explicit Veil(double alpha);

    Quad& background() { return background_; }

    /// Does nothing while there are holes. A hole whose circle would pass over one of the areas to keep clear, in this
    /// veil's coordinates, is moved up or to the right until it does not; one that cannot be moved so is left out.
    void drawHoles(int least, int most, std::span<const Rect> keepClear = {});
    void dropHoles();

private:
    struct Hole {
        DisplayObject* image = nullptr;
        Point center;
        double radius;
        double speed; ///< radians a millisecond
        double initialAngle;
        bool clockwise;
    };

    void moveHoles();

    Quad& background_;
    std::vector<Hole> paths_;
};

} // namespace hd
