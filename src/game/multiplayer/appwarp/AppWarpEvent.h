#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"
#include "platform/net/RoomsResult.h"

#include <string>
#include <vector>

namespace hd {

struct RoomsAnswer {
    RoomsResult result = RoomsResult::Success;
    /// The service's word for a failure, such as "wrong_password" or "name_in_use".
    std::string reason;

    bool ok() const { return result == RoomsResult::Success; }
};

struct RoomData {
    std::string roomId;
    std::string name;
    std::string owner;
    int maxUsers = 0;
};

/// After a failure `room` holds only the id that was asked for.
struct RoomAnswer : RoomsAnswer {
    RoomData room;
};

struct LiveRoomAnswer : RoomAnswer {
    /// In order of joining, paused ones included.
    std::vector<std::string> users;
    /// Written by other players: check what is read.
    Value properties;
};

struct ListAnswer : RoomsAnswer {
    std::vector<std::string> list;
};

struct MatchedRoomsAnswer : RoomsAnswer {
    std::vector<RoomData> rooms;
};

struct RoomUser {
    RoomData room;
    std::string user;
};

struct PropertiesChange : RoomUser {
    /// The entries that were written, and the keys that were removed.
    Value properties;
    std::vector<std::string> removed;
};

/// The events of the rooms wrapper, `AppWarp`.
struct AppWarpEvent {
    /// The outcome of connecting or recovering, or the loss of the connection.
    static constexpr Event<RoomsResult> CONNECTION_DONE{"connectionDone"};
    static constexpr Event<> DISCONNECTION_DONE{"disconnectionDone"};

    // What the hub keeps book of. Whoever asked hears of it afterwards, through the request's own callback.
    static constexpr Event<RoomAnswer> CREATE_ROOM_COMPLETE{"CreateRoomComplete"};
    static constexpr Event<RoomAnswer> JOIN_ROOM_DONE{"joinRoomDone"};
    static constexpr Event<RoomAnswer> LEAVE_ROOM_DONE{"leaveRoomDone"};

    // What the others in the joined room do.
    static constexpr Event<RoomUser> USER_JOINED_ROOM{"userJoinedRoom"};
    static constexpr Event<RoomUser> USER_LEFT_ROOM{"userLeftRoom"};
    static constexpr Event<PropertiesChange> USER_CHANGED_PROPERTIES{"userChangedProperties"};
    static constexpr Event<RoomData> ROOM_DESTROYED{"roomDestroyed"};

    // These carry the user's name, and are raised for this device's own player too.
    static constexpr Event<std::string> PLAYER_LOST_CONNECTION{"playerLostConnection"};
    static constexpr Event<std::string> PLAYER_RECOVER_CONNECTION{"playerRecoverConnection"};
};

} // namespace hd
