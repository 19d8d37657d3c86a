/*
 * Turns a live room into a list row, provided that its properties hold a record that agrees with
 * the room on the number of places.
 */
#include "game/ui/screens/data/RoomRow.h"

#include "game/multiplayer/appwarp/AppWarpEvent.h"
#include "game/multiplayer/room/RoomRecord.h"

namespace hd {

std::optional<RoomRow> RoomRow::of(const LiveRoomAnswer& room) {
    const auto record = RoomRecord::fromProperties(room.properties);
    if (!record || record->maxPlayers != room.room.maxUsers)
        return std::nullopt;
    // Added to both counts: two users in a room for three, with one more player at the host's
    // device, read as 3 of 4.
    const auto atHost = static_cast<int>(RoomRecord::hostsPlayers(*record).size());
    return RoomRow{.roomId = room.room.roomId,
                   .name = room.room.name,
                   .host = room.room.owner,
                   .curPlayers = static_cast<int>(room.users.size()) + atHost,
                   .maxPlayers = room.room.maxUsers + atHost,
                   .hasPassword = RoomRecord::hasPassword(room.properties),
                   .roomProps = *record};
}

} // namespace hd
