#include "server/common/AttemptLimiter.h"

#include "platform/core/Time.h"
#include "server/common/Refusal.h"

#include <algorithm>

namespace hd::server {

namespace {

constexpr int FREE_FAILURES = 20;
constexpr auto TIME_TO_FORGIVE_ONE = 3s;

} // namespace

void AttemptLimiter::admit(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    const auto found = forgivenAt_.find(address);
    if (found != forgivenAt_.end() && found->second - Clock::now() > (FREE_FAILURES - 1) * TIME_TO_FORGIVE_ONE)
        throw Refusal(TOO_MANY_ATTEMPTS, "Too many failed attempts. Try again in a few seconds.");
}

void AttemptLimiter::noteFailure(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    const auto now = Clock::now();
    if (now >= nextSweep_) {
        std::erase_if(forgivenAt_, [now](const auto& entry) { return entry.second < now; });
        nextSweep_ = now + FREE_FAILURES * TIME_TO_FORGIVE_ONE;
    }
    auto& forgivenAt = forgivenAt_[address];
    forgivenAt = std::max(forgivenAt, now) + TIME_TO_FORGIVE_ONE;
}

} // namespace hd::server
