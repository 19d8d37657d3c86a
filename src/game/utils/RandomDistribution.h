#pragma once

#include "platform/core/Random.h"

namespace hd {

/// A distribution of real numbers that is drawn from by inverse transform.
class RandomDistribution {
public:
    virtual ~RandomDistribution() = default;

    /// The value below which the share `u` of all draws lies.
    virtual double inverseCumulative(double u) const = 0;
    double getRandom(Random& random) const { return inverseCumulative(random.next()); }
};

} // namespace hd
