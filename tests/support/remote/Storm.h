#pragma once

#include "support/server/Relay.h"

#include <array>
#include <cstdint>

namespace hd {

/// Delays, stalls and cuts a device's two connections at random, together or singly, for as long as it lives.
class Storm {
public:
    Storm(std::array<Relay*, 2> relays, std::uint64_t seed);

private:
    std::jthread thread_;
};

} // namespace hd
