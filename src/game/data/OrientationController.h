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

    static void setOrientationScaleFactors();

private:
    void onResize();
};

} // namespace hd
