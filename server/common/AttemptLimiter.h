#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hd::server {

/// Slows down an address that keeps presenting wrong passwords. Any thread may call it.
class AttemptLimiter {
public:
    /// Refuses the request while the address has no attempt left.
    void admit(const std::string& address);
    void noteFailure(const std::string& address);

private:
    using Clock = std::chrono::steady_clock;

    std::mutex mutex_;
    /// When all of an address's failures will be forgiven.
    std::unordered_map<std::string, Clock::time_point> forgivenAt_;
    Clock::time_point nextSweep_;
};

} // namespace hd::server
