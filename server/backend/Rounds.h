#pragma once

#include "platform/core/Value.h"

namespace hd::server {

/// The vs-world rounds, which follow each other from the start of the server.
class Rounds {
public:
    Rounds(int run, std::chrono::seconds gameTime, std::chrono::seconds pauseTime);

    /// The round that is running, or has just ended, as the script "VsWorld" describes it.
    Value current() const;
    /// Whether this names a round that has begun, before a restart too.
    bool hasBegun(std::string_view name) const;

private:
    std::chrono::seconds uptime() const;

    int run_;
    std::chrono::seconds gameTime_;
    std::chrono::seconds pauseTime_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::uint64_t seed_;
};

} // namespace hd::server
