#pragma once

#include "platform/display/InvertedMask.h"
#include "platform/display/Quad.h"

namespace hd {

/// The dark behind a menu, with a few see-through holes that drift in circles.
class Veil final : public InvertedMask {
public:
    explicit Veil(double alpha);

    Quad& background() { return background_; }

    /// Does nothing while there are holes.
    void drawHoles(int least, int most);
    void dropHoles();

private:
    struct Hole {
        DisplayObject* image;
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
