#pragma once

#include "server/common/AttemptLimiter.h"
#include "server/common/Fields.h"
#include "server/rooms/Lobby.h"

namespace hd::server {

/// The requests of a user who is signed in to the rooms service, in their JSON form.
class RoomRequests {
public:
    RoomRequests(Lobby& lobby, AttemptLimiter& limiter) : lobby_(lobby), limiter_(limiter) {}

    /// Performs the request and returns the members of its answer.
    Value perform(Session& session, const Fields& request);

private:
    Value ping(Session& session, const Fields& request);
    Value createRoom(Session& session, const Fields& request);
    Value joinRoom(Session& session, const Fields& request);
    Value leaveRoom(Session& session, const Fields& request);
    Value subscribeRoom(Session& session, const Fields& request);
    Value unsubscribeRoom(Session& session, const Fields& request);
    Value deleteRoom(Session& session, const Fields& request);
    Value getRoomInfo(Session& session, const Fields& request);
    Value updateRoomProperties(Session& session, const Fields& request);
    Value getAllRooms(Session& session, const Fields& request);
    Value getOnlineUsers(Session& session, const Fields& request);
    Value getRoomsWithProperties(Session& session, const Fields& request);

    Room& roomOf(const Fields& request);

    Lobby& lobby_;
    AttemptLimiter& limiter_;
};

} // namespace hd::server
