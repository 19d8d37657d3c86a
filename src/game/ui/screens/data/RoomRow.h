#pragma once

#include "game/data/GameConfiguration.h"

namespace hd {

struct LiveRoomAnswer;

/// An open room as the join tab lists it. The counts include the players at the host's device.
struct RoomRow {
    /// Nothing for a room whose record cannot be played.
    static std::optional<RoomRow> of(const LiveRoomAnswer& room);

    bool isFull() const { return curPlayers >= maxPlayers; }
    const HostSettings& options() const { return roomProps.hostSettings.value(); }

    std::string roomId;
    std::string name;
    std::string host;
    int curPlayers = 0;
    int maxPlayers = 0;
    bool hasPassword = false;
    GameConfiguration roomProps;
};

} // namespace hd
