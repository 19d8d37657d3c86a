#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hd::server {

/// Slows down whoever keeps presenting wrong passwords. Each sender has an allowance of its own at each target, so that
/// one device cannot lock out the others that share its address. The address as a whole has a larger one, so that a
/// sender who takes one name after another gains no more than that. Any thread may call it.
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
    };

    /// Refuses the request while the sender or its address has no attempt left.
    void admit(const Attempt& attempt);
    void noteFailure(const Attempt& attempt);

private:
    using Clock = std::chrono::steady_clock;
    /// When all of a sender's or an address's failures will be forgiven.
    using Debts = std::unordered_map<std::string, Clock::time_point>;

    static std::string senderKey(const Attempt& attempt);
    static std::string addressKey(const Attempt& attempt);
    void sweep(Clock::time_point now);

    std::mutex mutex_;
    Debts senders_;
    Debts addresses_;
    Clock::time_point nextSweep_;
};

} // namespace hd::server
