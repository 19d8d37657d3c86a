#pragma once

#include "game/multiplayer/appwarp/AppWarp.h"
#include "platform/core/Time.h"

namespace hd {

class Multiplayer;

/// The hub's hold on the rooms service: it knows the connection and the room, recovers the one when it drops, and
/// leaves the other in good order.
class RoomsLink final : public Owner {
public:
    explicit RoomsLink(Multiplayer& hub);

    AppWarp& appWarp() { return appWarp_; }
    bool isConnected() const { return connected_; }
    bool isJoinedRoom() const { return joined_; }
    const std::string& roomId() const { return roomId_; }
    /// When the connection last dropped, by the scheduler's clock.
    Milliseconds lostAt() const { return lostAt_; }

    /// Leaves the room, deletes it when that is due, and disconnects. `done` follows whatever goes wrong: during the
    /// call, when there is no room to leave.
    void close(std::function<void()> done);

private:
    void onConnectionDone(RoomsResult result);
    void onNewSession();
    void onLost();
    void onRecovered();
    void onFailed(RoomsResult result);
    void endRecovery();
    void disconnect();
    bool isDueForDeletion(const LiveRoomAnswer& room) const;

    Multiplayer& hub_;
    AppWarp appWarp_;
    std::string roomId_;
    Milliseconds lostAt_{};
    bool connected_ = false;
    bool joined_ = false;
    bool recovering_ = false;
    Scope deadline_;
    Scope attempt_;
};

} // namespace hd
