#pragma once

#include "server/common/DevicePasses.h"

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hd::server {

/// Slows down whoever keeps presenting wrong passwords. Each sender has an allowance of its own at each target, so that
/// one device cannot lock out the others that share its address. The address as a whole has a larger one, so that a
/// sender who takes one name after another gains no more than that. A sender that holds a device's pass is bound
/// instead, beyond its own allowance, by one at each target that all such senders share: a neighbour who guesses
/// cannot lock it out. Any thread may call it.
class AttemptLimiter {
public:
    struct Attempt {
        /// Of target: rooms, accounts. Guesses at rooms leave an address free to sign in, and the other way round.
        std::string_view kind;
        /// What is guessed at: one room or account.
        std::string target;
        /// Who guesses: the player signed in, or the address where nobody is.
        std::string sender;
        std::string address;
        /// The sender has proved an earlier success, with a pass for its player.
        bool isTrusted = false;
    };

    AttemptLimiter() = default;
    explicit AttemptLimiter(DevicePasses passes) : passes_(std::move(passes)) {}

    const DevicePasses& passes() const { return passes_; }

    /// Refuses the request while the sender or its address has no attempt left.
    void admit(const Attempt& attempt);
    void noteFailure(const Attempt& attempt);

private:
    using Clock = std::chrono::steady_clock;
    /// When all of a sender's or an address's failures will be forgiven.
    using Debts = std::unordered_map<std::string, Clock::time_point>;

    static std::string senderKey(const Attempt& attempt);
    static std::string addressKey(const Attempt& attempt);
    static std::string targetKey(const Attempt& attempt);
    void sweep(Clock::time_point now);

    DevicePasses passes_;
    std::mutex mutex_;
    Debts senders_;
    Debts addresses_;
    /// Of the trusted senders only.
    Debts targets_;
    Clock::time_point nextSweep_;
};

} // namespace hd::server
