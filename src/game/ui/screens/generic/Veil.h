#pragma once

#include "platform/core/Time.h"
#include "platform/display/InvertedMask.h"
#include "platform/display/Quad.h"

#include <functional>
#include <span>

namespace hd {

/// The dark behind a menu, with a few see-through holes that drift in circles.
class Veil final : public InvertedMask {
public:
    explicit Veil(double alpha);

    Quad& background() { return background_; }

    /// The areas that the holes must keep off, in this veil's coordinates.
    using KeepClear = std::function<std::vector<Rect>()>;

    /// Does nothing while there are holes. A hole whose circle would pass over one of the areas to keep clear is moved
    /// up or to the right until it does not, or else tries other places; one that finds none is left out. The areas
    /// are asked for again every second, and a hole that they have come to meet goes elsewhere.
    void drawHoles(int least, int most, KeepClear keepClear = {});
    void dropHoles();
    /// All that each hole covers on its way round, in this veil's coordinates.
    std::vector<Rect> holePaths() const;

private:
    struct Hole {
        DisplayObject* image = nullptr;
        Point center;
        double radius;
        double speed; ///< radians a millisecond
        double initialAngle;
        bool clockwise;
    };

    /// Finds the hole a path that keeps clear of the areas; false when it finds none.
    bool place(Hole& hole, std::span<const Rect> keepClear) const;
    void keepHolesClear();
    void moveHoles();

    Quad& background_;
    std::vector<Hole> paths_;
    KeepClear keepClear_;
    Milliseconds lastCheck_{};
};

} // namespace hd
