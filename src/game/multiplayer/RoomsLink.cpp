/*
 * Listens to the rooms service and turns what happens to the connection into state and events for
 * the hub. Every connection result passes through `onConnectionDone`, which updates `connected_`
 * before it picks a handler. A drop starts a recovery with two timers, one for the next attempt
 * and one for giving up, and `endRecovery` stops both. Leaving is a chain of requests in `close`
 * that ends in `disconnect`.
 */
#include "game/multiplayer/RoomsLink.h"

#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/ResultMessage.h"
#include "game/ui/MainUI.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr Milliseconds DEADLINE = AppWarp::RECOVERY_ALLOWANCE_TIME;
// An attempt that ends in another recoverable error comes back to `onLost`, which sets up the next
// one, so about five can follow a drop before the deadline.
constexpr Milliseconds ATTEMPT_DELAY = DEADLINE / 6;
constexpr Milliseconds HIDE_MESSAGE_DELAY = 2s;

} // namespace

RoomsLink::RoomsLink(Multiplayer& hub) : hub_(hub) {
    appWarp_.addEventListener(AppWarpEvent::CONNECTION_DONE, this, &RoomsLink::onConnectionDone);
    appWarp_.addEventListener(AppWarpEvent::DISCONNECTION_DONE, this, [this] { connected_ = joined_ = false; });
    appWarp_.addEventListener(AppWarpEvent::CREATE_ROOM_COMPLETE, this, [this](const RoomAnswer& answer) {
        if (answer.ok())
            roomId_ = answer.room.roomId;
    });
    appWarp_.addEventListener(AppWarpEvent::JOIN_ROOM_DONE, this, [this](const RoomAnswer& answer) {
        if (answer.ok()) {
            roomId_ = answer.room.roomId;
            joined_ = true;
        }
    });
    // The outcome of the leave is not tested: an answer that names this room makes the link forget
    // it either way.
    appWarp_.addEventListener(AppWarpEvent::LEAVE_ROOM_DONE, this, [this](const RoomAnswer& answer) {
        if (answer.room.roomId == roomId_) {
            roomId_.clear();
            joined_ = false;
        }
    });
}

void RoomsLink::close(std::function<void()> done) {
    endRecovery();
    const auto finish = [this, done = std::move(done)] {
        disconnect();
        done();
    };
    if (!joined_ || !connected_)
        return finish();

    appWarp_.leaveRoom(*this, roomId_);
    // Asked after leaving, so that an empty list of users can mean that nobody is left.
    appWarp_.getRoomInfo(*this, roomId_, [this, finish](const LiveRoomAnswer& answer) {
        // The id comes from the answer, because the leave may have cleared `roomId_` by now.
        if (answer.ok() && isDueForDeletion(answer))
            appWarp_.deleteRoom(*this, answer.room.roomId);
        finish();
    });
}

bool RoomsLink::isDueForDeletion(const LiveRoomAnswer& room) const {
    // A creator who leaves before the start takes the room along, even with two others still in
    // it. Once the game has started, only an empty room goes.
    const bool abandoned =
        room.properties["gameStarted"].asBool() == false && room.properties["creator"].asString() == hub_.player();
    return room.users.empty() || abandoned;
}

void RoomsLink::disconnect() {
    endRecovery();
    connected_ = joined_ = false;
    appWarp_.disconnect();
}

void RoomsLink::onConnectionDone(RoomsResult result) {
    // The requests of `close` fail in their turn, which is all that it needs.
    if (hub_.isDeactivating())
        return;
    connected_ = result == RoomsResult::Success || result == RoomsResult::SuccessRecovered;
    switch (result) {
    case RoomsResult::Success:
        return onNewSession();
    case RoomsResult::ConnectionErrorRecoverable:
        return onLost();
    case RoomsResult::SuccessRecovered:
        return onRecovered();
    default:
        return onFailed(result);
    }
}

void RoomsLink::onNewSession() {
    endRecovery();
    joined_ = false;
}

void RoomsLink::onLost() {
    attempt_.cancel();
    scheduler().after(attempt_, ATTEMPT_DELAY, [this] { appWarp_.recoverConnection(); });
    // Failed attempts come through here too. Only the first drop gets past this line, so the later
    // ones neither move `lostAt_` nor push the deadline back.
    if (std::exchange(recovering_, true))
        return;

    lostAt_ = scheduler().now();
    scheduler().after(deadline_, DEADLINE, [this] {
        disconnect();
        hub_.dispatchEvent(MultiplayerEvent::APPWARP_CONNECTION_RECOVERY_FAILED);
    });
    appWarp_.dispatchEvent(AppWarpEvent::PLAYER_LOST_CONNECTION, hub_.player());
}

void RoomsLink::onRecovered() {
    endRecovery();
    // The scope is free again once the recovery has ended. Were `endRecovery` called after this
    // line, it would cancel the timer and the message would stay.
    scheduler().after(deadline_, HIDE_MESSAGE_DELAY, &MainUI::hideMessage);
    hub_.dispatchEvent(MultiplayerEvent::APPWARP_CONNECTION_RECOVERED);
    appWarp_.dispatchEvent(AppWarpEvent::PLAYER_RECOVER_CONNECTION, hub_.player());
}

void RoomsLink::onFailed(RoomsResult result) {
    // A failure outside a recovery raises no recovery event, but it still shows its message and
    // deactivates the hub.
    if (recovering_) {
        endRecovery();
        hub_.dispatchEvent(MultiplayerEvent::APPWARP_CONNECTION_RECOVERY_FAILED);
    }
    MainUI::showMessage(result == RoomsResult::AuthError ? localize("connection.authentication_error")
                                                         : ResultMessage::getMessage(result));
    hub_.deactivate();
}

void RoomsLink::endRecovery() {
    recovering_ = false;
    deadline_.cancel();
    attempt_.cancel();
}

} // namespace hd
