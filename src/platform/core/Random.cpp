#include "platform/core/Random.h"

#include <random>

namespace hd {

std::uint64_t Random::freshSeed() {
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) | entropy();
}

// SplitMix64: the standard distributions may differ from one library to the next, and a seed must replay anywhere.
double Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

} // namespace hd
