/*
 * Turns a client's request into calls on the lobby and builds the answer. The text in "op" picks
 * the method; the methods read their fields, find the room through roomOf where they need one, and
 * leave the rules to Lobby and Room. A refusal is thrown, not returned, and passes through perform
 * to its caller. Only joining does more, as it also reports wrong passwords to the limiter.
 */
#include "server/rooms/RoomRequests.h"

#include "server/common/Refusal.h"

namespace hd::server {

namespace {

constexpr int MAX_ROOM_USERS = 16;

Value roomAnswer(const Room& room) {
    return Value::map({{"room", room.summary()}});
}

} // namespace

Value RoomRequests::perform(Session& session, const Fields& request) {
    // The names are those that clients send and must match exactly. A new operation can be reached
    // only once it has a row here.
    static constexpr std::pair<std::string_view, Value (RoomRequests::*)(Session&, const Fields&)> OPERATIONS[]{
        {"ping", &RoomRequests::ping},
        {"createRoom", &RoomRequests::createRoom},
        {"joinRoom", &RoomRequests::joinRoom},
        {"leaveRoom", &RoomRequests::leaveRoom},
        {"subscribeRoom", &RoomRequests::subscribeRoom},
        {"unsubscribeRoom", &RoomRequests::unsubscribeRoom},
        {"deleteRoom", &RoomRequests::deleteRoom},
        {"getRoomInfo", &RoomRequests::getRoomInfo},
        {"updateRoomProperties", &RoomRequests::updateRoomProperties},
        {"getAllRooms", &RoomRequests::getAllRooms},
        {"getOnlineUsers", &RoomRequests::getOnlineUsers},
        {"getRoomsWithProperties", &RoomRequests::getRoomsWithProperties},
    };
    const std::string op = request.text("op");
    for (const auto& [name, operation] : OPERATIONS) {
        if (name == op)
            return (this->*operation)(session, request);
    }
    throw Refusal(BAD_REQUEST);
}

Value RoomRequests::ping(Session& session, const Fields& request) {
    // A "seq" that is missing or is no integer is confirmed as 0.
    session.confirm(request["seq"].asInt64().value_or(0));
    return {};
}

Value RoomRequests::createRoom(Session& session, const Fields& request) {
    // The request names its owner, who must be the user of this session; the room is then created
    // for that user.
    if (request.text("owner") != session.user())
        throw Refusal(FORBIDDEN);
    // Creating does not seat the creator. They must still send "joinRoom" before the lobby's
    // waiting time runs out.
    return roomAnswer(lobby_.create(session, request.text("name"), request.integer("maxUsers", 1, MAX_ROOM_USERS),
                                    request.objectOrEmpty("properties")));
}

// The session must have a link, whose address becomes part of the attempt.
Value RoomRequests::joinRoom(Session& session, const Fields& request) {
    Room& room = roomOf(request);
    // The sender is the player whom the link has signed in, which only that player's online id can do.
    const auto attempt =
        AttemptLimiter::Attempt::atRoom(room.id(), session.user(), session.link()->address(), session.device());
    const std::string password = request["password"].asString().value_or("");
    // Asked before the lobby compares the password, so an attempt that is turned away here is
    // never tried. Joins without a password skip the limiter.
    if (!password.empty())
        limiter_.admit(attempt);
    try {
        lobby_.join(session, room, password);
    } catch (const Refusal& refusal) {
        // Only a wrong guess counts as a failure. A full room, a started game or a password left
        // out does not.
        if (refusal.reason() == WRONG_PASSWORD && !password.empty())
            limiter_.noteFailure(attempt);
        // Passes on the same refusal, so the client learns the real reason.
        throw;
    }
    return roomAnswer(room);
}

Value RoomRequests::leaveRoom(Session& session, const Fields& request) {
    Room& room = roomOf(request);
    // Built before leaving, because the room is erased when its last member goes.
    Value answer = roomAnswer(room);
    lobby_.leave(session, room);
    return answer;
}

Value RoomRequests::subscribeRoom(Session& session, const Fields& request) {
    const Room& room = roomOf(request);
    // Refused unless the user sits in the room: joining comes first, and subscribing is a request
    // of its own.
    lobby_.subscribe(session, room, true);
    return roomAnswer(room);
}

Value RoomRequests::unsubscribeRoom(Session& session, const Fields& request) {
    const Room& room = roomOf(request);
    lobby_.subscribe(session, room, false);
    return roomAnswer(room);
}

Value RoomRequests::deleteRoom(Session& session, const Fields& request) {
    Room& room = roomOf(request);
    // Built first, as destroy erases the room.
    Value answer = roomAnswer(room);
    lobby_.destroy(session, room);
    return answer;
}

Value RoomRequests::getRoomInfo(Session&, const Fields& request) {
    // Needs no seat in the room, so a client can look at a room before joining it.
    return roomOf(request).liveState();
}

Value RoomRequests::updateRoomProperties(Session& session, const Fields& request) {
    Room& room = roomOf(request);
    PropertyUpdate update{request.objectOrEmpty("properties")};
    // Without "remove" the list stays empty and the update only writes.
    if (request.has("remove"))
        update.removed = request.texts("remove");
    lobby_.update(session, room, update);
    // The announcement skips the sender, who gets the new state from this answer instead.
    return room.liveState();
}

// Gives ids alone, oldest room first; "getRoomInfo" tells more about one of them.
Value RoomRequests::getAllRooms(Session&, const Fields&) {
    Value ids = Value::list();
    for (const Room* const room : lobby_.rooms())
        ids.push(room->id());
    return Value::map({{"list", ids}});
}

Value RoomRequests::getOnlineUsers(Session&, const Fields&) {
    // Includes users whose sessions are paused, since they keep their place in the lobby until
    // they expire.
    const std::vector<std::string> users = lobby_.users();
    return Value::map({{"list", Value::list(Value::List(users.begin(), users.end()))}});
}

Value RoomRequests::getRoomsWithProperties(Session&, const Fields& request) {
    const Value& wanted = request.object("properties");
    Value matching = Value::list();
    for (const Room* const room : lobby_.rooms()) {
        // Each wanted property must be present and equal; other properties of the room do not
        // matter.
        if (room->matches(wanted))
            matching.push(room->summary());
    }
    return Value::map({{"rooms", matching}});
}

// The reference holds until the room is left by its last member or destroyed, so callers must not
// use it after either.
Room& RoomRequests::roomOf(const Fields& request) {
    if (Room* const room = lobby_.findRoom(request.text("roomId")))
        return *room;
    throw Refusal(NO_ROOM);
}

} // namespace hd::server
