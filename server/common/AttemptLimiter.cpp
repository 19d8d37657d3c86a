#include "server/common/AttemptLimiter.h"

#include "platform/core/Time.h"
#include "server/common/Refusal.h"

#include <fmt/format.h>

#include <algorithm>

namespace hd::server {

namespace {

struct Allowance {
    int freeFailures;
    std::chrono::seconds timeToForgiveOne;
};

constexpr Allowance SENDER{20, 3s};
/// Ten senders' worth at once, but no quicker in the long run than one: what a host of names buys is a head start.
constexpr Allowance ADDRESS{200, 3s};
/// The same for the trusted senders at one target, wherever they are.
constexpr Allowance TRUSTED_AT_TARGET = ADDRESS;

template <typename TimePoint>
bool isExhausted(const std::unordered_map<std::string, TimePoint>& debts, const std::string& key,
                 const Allowance& allowance, TimePoint now) {
    const auto found = debts.find(key);
    return found != debts.end() && found->second - now > (allowance.freeFailures - 1) * allowance.timeToForgiveOne;
}

template <typename TimePoint>
void charge(std::unordered_map<std::string, TimePoint>& debts, const std::string& key, const Allowance& allowance,
            TimePoint now) {
    auto& forgivenAt = debts[key];
    forgivenAt = std::max(forgivenAt, now) + allowance.timeToForgiveOne;
}

} // namespace

void AttemptLimiter::admit(const Attempt& attempt) {
    const std::scoped_lock lock(mutex_);
    const auto now = Clock::now();
    const bool isAddressExhausted = isExhausted(addresses_, addressKey(attempt), ADDRESS, now);
    const bool hasTrustLeft = attempt.isTrusted && !isExhausted(targets_, targetKey(attempt), TRUSTED_AT_TARGET, now);
    if (isExhausted(senders_, senderKey(attempt), SENDER, now) || (isAddressExhausted && !hasTrustLeft))
        throw Refusal(TOO_MANY_ATTEMPTS, "Too many failed attempts. Try again in a few seconds.");
}

void AttemptLimiter::noteFailure(const Attempt& attempt) {
    const std::scoped_lock lock(mutex_);
    const auto now = Clock::now();
    sweep(now);
    charge(senders_, senderKey(attempt), SENDER, now);
    charge(addresses_, addressKey(attempt), ADDRESS, now);
    if (attempt.isTrusted)
        charge(targets_, targetKey(attempt), TRUSTED_AT_TARGET, now);
}

std::string AttemptLimiter::senderKey(const Attempt& attempt) {
    // Neither a name nor an address holds a line break.
    return fmt::format("{}\n{}\n{}", attempt.kind, attempt.target, attempt.sender);
}

std::string AttemptLimiter::addressKey(const Attempt& attempt) {
    return fmt::format("{}\n{}", attempt.kind, attempt.address);
}

std::string AttemptLimiter::targetKey(const Attempt& attempt) {
    return fmt::format("{}\n{}", attempt.kind, attempt.target);
}

void AttemptLimiter::sweep(Clock::time_point now) {
    if (now < nextSweep_)
        return;
    const auto isForgiven = [now](const auto& entry) { return entry.second < now; };
    std::erase_if(senders_, isForgiven);
    std::erase_if(addresses_, isForgiven);
    std::erase_if(targets_, isForgiven);
    nextSweep_ = now + SENDER.freeFailures * SENDER.timeToForgiveOne;
}

} // namespace hd::server
