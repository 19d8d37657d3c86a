#pragma once

#include "server/common/DevicePasses.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace hd::server {

/// Slows down whoever keeps presenting wrong passwords, and whoever makes one new player after another. Each sender has
/// an allowance of its own at each target, so that one device cannot lock out the others that share its address. The
/// address as a whole has a larger one, so that a sender who takes one name after another gains no more than that. A
/// sender that holds a device's pass answers for its failures alone, with that device and its player: a neighbour who
/// guesses, with passes or without, cannot lock it out. Any thread may call it.
class AttemptLimiter {
public:
    using Clock = std::chrono::steady_clock;

    struct Allowance {
        int freeFailures;
        std::chrono::seconds timeToForgiveOne;
    };

    /// One allowance that an attempt draws on: whose, and how large.
    struct Debtor {
        std::string key;
        Allowance allowance;
    };

    /// Who answers for a failure. The device, if any, is the holder of a pass that is good where the attempt comes
    /// from (`DevicePasses::holderOf`).
    struct Attempt {
        std::vector<Debtor> debtors;

        /// With the room's password: the player signed in, from that address or with that device.
        static Attempt atRoom(std::string_view roomId, std::string_view name, std::string_view from,
                              const std::optional<std::string>& device);
        /// With an account's online id.
        static Attempt atAccount(std::string_view name, std::string_view from,
                                 const std::optional<std::string>& device);
        /// With the online id of a name that has been reserved but whose account is not open: counted apart from the
        /// wrong ids at accounts, so that a guesser does not stop the address from making new players.
        static Attempt atOpening(std::string_view name, std::string_view from);
        /// With a profile's transfer code, which may belong to anyone.
        static Attempt withTransferCode(std::string_view from);
    };

    AttemptLimiter() = default;
    explicit AttemptLimiter(DevicePasses passes) : passes_(std::move(passes)) {}

    const DevicePasses& passes() const { return passes_; }

    /// Refuses the request while any debtor of the attempt has no attempt left.
    void admit(const Attempt& attempt);
    void noteFailure(const Attempt& attempt);
    /// Counts a new player made at the address, or refuses it while the address has made too many lately.
    void admitNewPlayer(std::string_view address);

private:
    /// When all of a debtor's failures will be forgiven.
    using Debts = std::unordered_map<std::string, Clock::time_point>;

    bool isExhausted(const Debtor& debtor, Clock::time_point now) const;
    void charge(const Debtor& debtor, Clock::time_point now);
    void sweep(Clock::time_point now);

    DevicePasses passes_;
    std::mutex mutex_;
    Debts debts_;
    Clock::time_point nextSweep_;
};

} // namespace hd::server
