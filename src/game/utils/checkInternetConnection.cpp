/*
 * Requests one address until it answers well, each try starting after the last has failed. Ten
 * failures make a round, and a pause of 180 s parts the rounds.
 */
#include "game/utils/checkInternetConnection.h"

#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"

namespace hd {

namespace {

constexpr int TRIES_IN_ROUND = 10;
constexpr Milliseconds ROUND_PAUSE = 180s;

} // namespace

checkInternetConnection::checkInternetConnection(std::string address, std::function<void()> onComplete)
    : address_(std::move(address)), onComplete_(std::move(onComplete)) {
    tryOnce();
}

void checkInternetConnection::tryOnce() {
    http().send(*this, {.url = address_}, [this](const HttpResponse& response) { onAnswer(response.ok()); });
}

void checkInternetConnection::onAnswer(bool reached) {
    connectionPresent_ = reached;
    if (!reached) {
        // The tenth failure falls through: the count restarts, the next round is scheduled and the
        // caller is told.
        if (++failures_ < TRIES_IN_ROUND)
            return tryOnce();
        failures_ = 0;
        scheduler().after(*this, ROUND_PAUSE, [this] { tryOnce(); });
    }
    // `connectionPresent_` is already set, so the callback can tell success from a failed round.
    onComplete_();
}

} // namespace hd
