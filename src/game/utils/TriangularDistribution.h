#pragma once

#include "game/utils/RandomDistribution.h"

#include <algorithm>
#include <cmath>

namespace hd {

/// A symmetric triangle about its mean: a bell without the tails, so a think time is never negative or endless.
class TriangularDistribution final : public RandomDistribution {
public:
    explicit TriangularDistribution(double mean = 0, double stdDeviation = 1)
        : mean_(mean), halfWidth_(std::sqrt(6) * stdDeviation) {}

    double inverseCumulative(double u) const override {
        const double tail = std::clamp(std::min(u, 1 - u), 0.0, 0.5);
        return mean_ + std::copysign(halfWidth_ * (1 - std::sqrt(2 * tail)), u - 0.5);
    }

private:
    double mean_;
    double halfWidth_;
};

} // namespace hd
