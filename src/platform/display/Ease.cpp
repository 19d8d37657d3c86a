/*
 * Turns a share of the time into a share of the way. Curves are written in their "in" form; out()
 * runs one backwards from the far end, and inOut() joins both at half size.
 */
#include "platform/display/Ease.h"

#include <array>

namespace hd {
namespace {

double cubic(double ratio) {
    return ratio * ratio * ratio;
}

double back(double ratio) {
    constexpr double OVERSHOOT = 1.70158; // a tenth of the way
    // Below 0 until the ratio reaches about 0.63, which is the pull backwards.
    return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
}

/// A ball's fall and three ever lower hops, run backwards.
double bounce(double ratio) {
    struct Arc {
        double end, peakTime, peakDepth;
    };
    constexpr double TOTAL = 2.75;
    constexpr std::array<Arc, 4> ARCS{{{1, 0, 1}, {2, 1.5, 1 / 4.0}, {2.5, 2.25, 1 / 16.0}, {TOTAL, 2.625, 1 / 64.0}}};
    // Time runs backwards through parabolas that meet at depth 0. A ratio of 0.5 gives time 1.375,
    // in the second arc: 0.25 - 0.125² = 0.234.
    const double time = (1 - ratio) * TOTAL;
    for (const Arc& arc : ARCS) {
        if (time <= arc.end)
            return arc.peakDepth - (time - arc.peakTime) * (time - arc.peakTime);
    }
    return 0;
}

using Curve = double (*)(double);

double out(Curve in, double ratio) {
    return 1 - in(1 - ratio);
}

double inOut(Curve in, double ratio) {
    return ratio < 0.5 ? in(2 * ratio) / 2 : (1 + out(in, 2 * ratio - 1)) / 2;
}

} // namespace

double eased(Ease ease, double ratio) {
    if (ratio <= 0)
        return 0;
    if (ratio >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::In:
        return cubic(ratio);
    case Ease::Out:
        return out(cubic, ratio);
    case Ease::InOut:
        return inOut(cubic, ratio);
    case Ease::InBack:
        return back(ratio);
    case Ease::OutBack:
        return out(back, ratio);
    case Ease::InOutBounce:
        return inOut(bounce, ratio);
    }
    return ratio;
}

} // namespace hd
