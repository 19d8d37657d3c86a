/*
 * Keeps a sliding window of notifications, numbered without gaps, so that a client returning on a
 * new link can be sent just what it missed.
 */
#include "server/rooms/Session.h"

#include "server/common/Secrets.h"

#include <fmt/format.h>

namespace hd::server {

namespace {

constexpr std::size_t TOKEN_DIGITS = 32;
constexpr std::size_t MAX_UNCONFIRMED_BYTES = 256 * 1024;

} // namespace

Session::Session(std::string user, Milliseconds allowance)
    : user_(std::move(user)), token_(makeSecret(TOKEN_DIGITS)), allowance_(allowance) {}

void Session::pause(Moment now) {
    link_.reset();
    expiry_ = now + allowance_;
}

void Session::notify(std::string_view notification) {
    // The opening brace is cut off and written anew before the number: {"a":1} as the fifth
    // becomes {"seq":5,"a":1}.
    unconfirmed_.push_back(fmt::format(R"({{"seq":{},{})", ++lastSeq_, notification.substr(1)));
    unconfirmedBytes_ += unconfirmed_.back().size();
    if (link_)
        link_->send(unconfirmed_.back());
    while (unconfirmedBytes_ > MAX_UNCONFIRMED_BYTES)
        forgetOldest();
}

void Session::confirm(std::int64_t seq) {
    // The difference is the number just before the oldest kept: with lastSeq_ at 10 and three kept
    // it is 7, so confirming 9 drops 8 and 9.
    while (!unconfirmed_.empty() && lastSeq_ - std::ssize(unconfirmed_) < seq)
        forgetOldest();
}

bool Session::canResumeAfter(std::int64_t seq) const {
    return seq >= lastSeq_ - std::ssize(unconfirmed_) && seq <= lastSeq_;
}

void Session::resendUnconfirmed() {
    for (const std::string& notification : unconfirmed_)
        link_->send(notification);
}

void Session::forgetOldest() {
    unconfirmedBytes_ -= unconfirmed_.front().size();
    unconfirmed_.pop_front();
}

} // namespace hd::server
