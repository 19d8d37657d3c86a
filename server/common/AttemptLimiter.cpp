#include "server/common/AttemptLimiter.h"

#include "platform/core/Time.h"
#include "server/common/Refusal.h"

#include <fmt/format.h>

#include <algorithm>

namespace hd::server {

namespace {

using Attempt = AttemptLimiter::Attempt;
using Debtor = AttemptLimiter::Debtor;

constexpr AttemptLimiter::Allowance SENDER{20, 3s};
/// Ten senders' worth at once, but no quicker in the long run than one: what a host of names buys is a head start.
constexpr AttemptLimiter::Allowance ADDRESS{200, 3s};
/// A school's class at once, and then a few each hour: each player has allowances of its own, so an address that made
/// players without end would have guesses without end.
constexpr AttemptLimiter::Allowance NEW_PLAYERS{100, 30s};

// Neither a name nor an address nor a device's holder holds a line break, and each sender says what it is.

Debtor sender(std::string_view kind, std::string_view target, std::string_view who) {
    return {fmt::format("{}\n{}\n{}", kind, target, who), SENDER};
}

std::string asPlayer(std::string_view name) {
    return fmt::format("player {}", name);
}

std::string asAddress(std::string_view address) {
    return fmt::format("address {}", address);
}

Debtor wholeAddress(std::string_view kind, std::string_view address) {
    return {fmt::format("{}\n{}", kind, address), ADDRESS};
}

} // namespace

Attempt Attempt::atRoom(std::string_view roomId, std::string_view name, std::string_view from,
                        const std::optional<std::string>& device) {
    if (device)
        return {{sender("rooms", roomId, *device), sender("rooms", roomId, asPlayer(name))}};
    return {{sender("rooms", roomId, asPlayer(name)), wholeAddress("rooms", from)}};
}

Attempt Attempt::atAccount(std::string_view name, std::string_view from, const std::optional<std::string>& device) {
    if (device)
        return {{sender("accounts", name, *device)}};
    return {{sender("accounts", name, asAddress(from)), wholeAddress("accounts", from)}};
}

Attempt Attempt::atOpening(std::string_view name, std::string_view from) {
    return {{sender("accounts", name, asAddress(from)), wholeAddress("openings", from)}};
}

Attempt Attempt::withTransferCode(std::string_view from) {
    return {{sender("transfer codes", "any", asAddress(from)), wholeAddress("accounts", from)}};
}

void AttemptLimiter::admit(const Attempt& attempt) {
    const std::scoped_lock lock(mutex_);
    const auto now = Clock::now();
    if (std::ranges::any_of(attempt.debtors, [&](const Debtor& debtor) { return isExhausted(debtor, now); }))
        throw Refusal(TOO_MANY_ATTEMPTS, "Too many failed attempts. Try again in a few seconds.");
}

void AttemptLimiter::noteFailure(const Attempt& attempt) {
    const std::scoped_lock lock(mutex_);
    const auto now = Clock::now();
    sweep(now);
    for (const Debtor& debtor : attempt.debtors)
        charge(debtor, now);
}

void AttemptLimiter::admitNewPlayer(std::string_view address) {
    const Debtor maker{fmt::format("new players\n{}", address), NEW_PLAYERS};
    const std::scoped_lock lock(mutex_);
    const auto now = Clock::now();
    if (isExhausted(maker, now))
        throw Refusal(TOO_MANY_ATTEMPTS, "Too many new players from this address. Try again in a minute.");
    sweep(now);
    charge(maker, now);
}

bool AttemptLimiter::isExhausted(const Debtor& debtor, Clock::time_point now) const {
    const auto found = debts_.find(debtor.key);
    const auto& [free, timeToForgiveOne] = debtor.allowance;
    return found != debts_.end() && found->second - now > (free - 1) * timeToForgiveOne;
}

void AttemptLimiter::charge(const Debtor& debtor, Clock::time_point now) {
    auto& forgivenAt = debts_[debtor.key];
    forgivenAt = std::max(forgivenAt, now) + debtor.allowance.timeToForgiveOne;
}

void AttemptLimiter::sweep(Clock::time_point now) {
    if (now < nextSweep_)
        return;
    std::erase_if(debts_, [now](const auto& entry) { return entry.second < now; });
    nextSweep_ = now + SENDER.freeFailures * SENDER.timeToForgiveOne;
}

} // namespace hd::server
