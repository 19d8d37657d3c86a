#pragma once

#include "platform/core/Time.h"
#include "server/net/Link.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace hd::server {

using Moment = std::chrono::steady_clock::time_point;

/// A user's stay on the rooms service, which outlasts a broken link. It numbers the user's notifications, and keeps
/// them until they are known to have arrived.
class Session {
public:
    Session(std::string user, Milliseconds allowance);

    const std::string& user() const { return user_; }
    /// The secret with which the session is recovered.
    const std::string& token() const { return token_; }
    /// The holder of the device's pass with which the user signed in, if any (`DevicePasses::holderOf`).
    const std::optional<std::string>& device() const { return device_; }
    void trust(std::string device) { device_ = std::move(device); }

    /// Null while the user is paused.
    Link* link() const { return link_.get(); }
    void attach(std::shared_ptr<Link> link) { link_ = std::move(link); }
    void pause(Moment now);
    bool hasExpired(Moment now) const { return !link_ && now >= expiry_; }

    /// Sends a JSON object, with its number added.
    void notify(std::string_view notification);
    void confirm(std::int64_t seq);
    /// Whether every notification after this one is still at hand.
    bool canResumeAfter(std::int64_t seq) const;
    void resendUnconfirmed();

private:
    void forgetOldest();

    std::string user_;
    std::string token_;
    Milliseconds allowance_;
    std::shared_ptr<Link> link_;
    Moment expiry_;
    std::deque<std::string> unconfirmed_;
    std::size_t unconfirmedBytes_ = 0;
    std::int64_t lastSeq_ = 0;
    std::optional<std::string> device_;
};

} // namespace hd::server
