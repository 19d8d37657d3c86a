#pragma once

#include "platform/core/Instance.h"

#include <array>
#include <cstdint>
#include <utility>

namespace hd {

/// A source of chance for play and animation that gives the same numbers for the same seed. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A seed from the system's entropy.
    static std::uint64_t freshSeed();

    /// Uniform in [0, 1).
    double next();
    /// A uniform whole number in [0, count).
    int below(int count) { return static_cast<int>(next() * count); }
    /// Uniform in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }
    bool chance(double probability) { return next() < probability; }

    /// One element of a sequence that is not empty.
    template <typename Sequence>
    const auto& pick(const Sequence& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(std::size(items))))];
    }

    template <typename Sequence>
    void shuffle(Sequence& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left)
            std::swap(items[static_cast<std::size_t>(left - 1)], items[static_cast<std::size_t>(below(left))]);
    }

private:
    std::uint64_t state_;
};

/// The source that the whole game draws from. The runtime owns and seeds it.
class SharedRandom final : public Random, public Instance<SharedRandom> {
public:
    using Random::Random;
};

inline Random& rng() {
    return SharedRandom::instance();
}

} // namespace hd
