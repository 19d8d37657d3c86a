#pragma once

#include "platform/core/Instance.h"
#include "platform/core/Owner.h"
#include "platform/display/Geometry.h"

namespace hd {

enum class Orientation { Portrait, Landscape };

/// Has everything laid out again when the screen turns.
class OrientationController final : public Owner, public Instance<OrientationController> {
public:
    OrientationController();

    /// A square stage counts as portrait.
    static Orientation orientationType();
    static bool isLandscape() { return orientationType() == Orientation::Landscape; }

    /// The size of the stage before the latest turn.
    static double oldStageWidth() { return instance().oldSize_.width; }
    static double oldStageHeigt() { return instance().oldSize_.height; }

    static void setOrientationScaleFactors();

private:
    void onResize(Size size);

    Size size_;
    Size oldSize_;
};

} // namespace hd
