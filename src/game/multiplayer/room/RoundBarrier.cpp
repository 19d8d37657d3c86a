/*
 * Holds this device at the end of a round until its claims are settled and all users still in the
 * room have said that they are ready. Arrivals, departures and commands all end in check(), so
 * their order does not matter.
 */
#include "game/multiplayer/room/RoundBarrier.h"

#include <algorithm>

namespace hd {

RoundBarrier::RoundBarrier(std::set<std::string> users, RoomChannel& channel, Synchronizer& synchronizer)
    : users_(std::move(users)), channel_(channel), synchronizer_(synchronizer) {
    channel.addEventListener(RoomChannel::COMMAND, this, &RoundBarrier::onCommand);
}

void RoundBarrier::arrive() {
    arrived_ = true;
    synchronizer_.closeRound();
    check();
}

void RoundBarrier::onUserLeft(const std::string& user) {
    users_.erase(user);
    synchronizer_.updateFiguresInteractions();
    check();
}

void RoundBarrier::onCommand(const MultiplayerCommand& command) {
    if (command.kind == MultiplayerCommand::PLAYER_ACTION)
        synchronizer_.record(command.action);
    else if (command.kind == MultiplayerCommand::PLAYER_READY_PHASE2)
        ready_.insert(command.player);
    check();
}

void RoundBarrier::check() {
    if (!arrived_ || !synchronizer_.isSettled())
        return;
    if (!std::exchange(reported_, true))
        channel_.send({.kind = MultiplayerCommand::PLAYER_READY_PHASE2, .player = channel_.ownName()});
    // Somebody who was ready and then left does no harm: only the remaining users have to be
    // found.
    if (!std::ranges::includes(ready_, users_))
        return;
    // Cleared before the event, since its listener may begin the next round and receive early
    // commands for it during the call.
    ready_.clear();
    arrived_ = reported_ = false;
    dispatchEvent(PASSED);
}

} // namespace hd
