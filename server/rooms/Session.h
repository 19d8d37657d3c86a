#pragma once

#include "platform/core/Time.h"
#include "server/net/Link.h"

#include <cstdint>
#include <deque>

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
    /// Whether the user signed in with a device's pass.
    bool isTrusted() const { return isTrusted_; }
    void trust() { isTrusted_ = true; }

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
    bool isTrusted_ = false;
};

} // namespace hd::server
