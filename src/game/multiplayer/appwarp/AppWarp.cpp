/*
 * Passes the game's room requests to one `RoomsClient` and turns what comes back into typed
 * answers and events. Requests that need an answer go through `ask`, which fills the answer with
 * the matching `read`, raises an event for creating, joining and leaving, and then calls the
 * asker. What the service reports unasked arrives in `onNotification` and goes out as an
 * `AppWarpEvent`. The connection's own outcomes are handed on as CONNECTION_DONE, whatever request
 * was under way.
 */
#include "game/multiplayer/appwarp/AppWarp.h"

#include "game/multiplayer/DevicePasses.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/ui/MainUI.h"
#include "game/utils/Encoder.h"
#include "platform/net/RoomsClient.h"

#include <fmt/format.h>

namespace hd {

namespace {

// A field that is missing or not text becomes an empty string, so a partly filled message still
// gives an answer.
std::string textOf(const Value& value) {
    return value.asString().value_or("");
}

// An item that is not text stays in the list as an empty string, which keeps the positions.
std::vector<std::string> textsOf(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : list.items())
        texts.push_back(textOf(item));
    return texts;
}

RoomData roomOf(const Value& room) {
    return {textOf(room["roomId"]), textOf(room["name"]), textOf(room["owner"]), room["maxUsers"].asInt(0).value_or(0)};
}

void read(const Value& message, RoomAnswer& answer) {
    answer.room = roomOf(message["room"]);
}

// Needed beside the one for `RoomAnswer`: a live answer is also a `RoomAnswer`, so without this
// overload the call would still compile and leave users and properties unfilled.
void read(const Value& message, LiveRoomAnswer& answer) {
    answer.room = roomOf(message["room"]);
    answer.users = textsOf(message["users"]);
    answer.properties = message["properties"];
}

void read(const Value& message, ListAnswer& answer) {
    answer.list = textsOf(message["list"]);
}

void read(const Value& message, MatchedRoomsAnswer& answer) {
    for (const Value& room : message["rooms"].items())
        answer.rooms.push_back(roomOf(room));
}

Value inRoom(const std::string& roomId) {
    return Value::map({{"roomId", roomId}});
}

} // namespace

AppWarp::AppWarp() : client_(std::make_unique<RoomsClient>(serverAccess(), RECOVERY_ALLOWANCE_TIME)) {
    client_->addEventListener(RoomsClient::NOTIFICATION, this, &AppWarp::onNotification);
    client_->addEventListener(RoomsClient::CONNECTION_DONE, this,
                              [this](RoomsResult result) { dispatchEvent(AppWarpEvent::CONNECTION_DONE, result); });
}

// Defined here because `RoomsClient` is incomplete in the header, and the `unique_ptr` needs the
// full type to delete it.
AppWarp::~AppWarp() = default;

template <typename Answer>
void AppWarp::ask(const Owner& owner, std::string_view operation, Value request,
                  std::function<void(const Answer&)> done, const Event<Answer>* announcement) {
    // The callback copies what it uses, but `operation` is only a view and `announcement` a
    // pointer, so both must refer to something lasting. The callers pass string literals and
    // static events.
    client_->request(operation, request, [=, this, asker = owner.lifetime()](const Value& message) {
        Answer answer;
        answer.result = RoomsClient::resultOf(message);
        answer.reason = textOf(message["reason"]);
        // After a failure the other fields keep their defaults, such as an empty list, so callers
        // must test `ok()` before they draw conclusions from them.
        if (answer.ok())
            read(message, answer);
        else if constexpr (std::derived_from<Answer, RoomAnswer>)
            answer.room.roomId = textOf(request["roomId"]);
        MainUI::log(fmt::format("Rooms: {} ended with {}", operation, static_cast<int>(answer.result)));

        // Raised for failures too, and even if the asker is gone, since its listeners do not
        // depend on who asked.
        if (announcement)
            dispatchEvent(*announcement, answer);
        // Tested after the event, because a listener may have ended the asker's life.
        if (done && asker.isAlive())
            done(answer);
    });
}

void AppWarp::connect(const std::string& userName, const std::string& onlineId) {
    // The service gets the plain name, while the pass is filed under the encoded one.
    client_->connect(userName, onlineId, devicePassOf(Encoder::encode(userName)));
}

void AppWarp::recoverConnection() {
    client_->recover();
}

void AppWarp::disconnect() {
    // Has to be read before disconnecting, which changes the answer.
    const bool wasConnected = client_->isConnected();
    client_->disconnect();
    if (wasConnected)
        dispatchEvent(AppWarpEvent::DISCONNECTION_DONE);
}

void AppWarp::createRoom(const Owner& owner, const std::string& name, const std::string& roomOwner, int maxUsers,
                         RoomDone done) {
    // There is no `roomId` in this request, so a failed answer comes with an empty id.
    const Value room = Value::map({{"name", name},
                                   {"owner", roomOwner},
                                   {"maxUsers", maxUsers},
                                   {"properties", Value::map({{"property", "someProperty"}})}});
    ask(owner, "createRoom", room, std::move(done), &AppWarpEvent::CREATE_ROOM_COMPLETE);
}

void AppWarp::joinRoom(const Owner& owner, const std::string& roomId, const std::string& password, RoomDone done) {
    Value request = inRoom(roomId);
    // Without a password the field is left out, not sent empty.
    if (!password.empty())
        request.set("password", password);
    ask(owner, "joinRoom", request, std::move(done), &AppWarpEvent::JOIN_ROOM_DONE);
    // Sent without waiting for the outcome of the join, and its own outcome is not reported.
    client_->request("subscribeRoom", inRoom(roomId), {});
}

void AppWarp::leaveRoom(const Owner& owner, const std::string& roomId, RoomDone done) {
    // Leaving mirrors joining: the subscription is given up first, while the user is still in the
    // room.
    client_->request("unsubscribeRoom", inRoom(roomId), {});
    ask(owner, "leaveRoom", inRoom(roomId), std::move(done), &AppWarpEvent::LEAVE_ROOM_DONE);
}

void AppWarp::deleteRoom(const Owner& owner, const std::string& roomId, RoomDone done) {
    // Raises no event, unlike leaving; just `done` hears how it ended.
    ask(owner, "deleteRoom", inRoom(roomId), std::move(done));
}

void AppWarp::getRoomInfo(const Owner& owner, const std::string& roomId, LiveRoomDone done) {
    ask(owner, "getRoomInfo", inRoom(roomId), std::move(done));
}

void AppWarp::updateRoomProperties(const Owner& owner, const std::string& roomId, const Value& properties,
                                   const std::vector<std::string>& remove, LiveRoomDone done) {
    // `remove` is sent even when empty, `properties` only if it is a map. To drop one key and
    // write nothing, pass an empty map and that key.
    Value request = inRoom(roomId).set("remove", Value::list(Value::List(remove.begin(), remove.end())));
    if (properties.isMap())
        request.set("properties", properties);
    ask(owner, "updateRoomProperties", request, std::move(done));
}

void AppWarp::getAllRooms(const Owner& owner, ListDone done) {
    // The list holds room ids, which is what `onAllRooms` searches.
    ask(owner, "getAllRooms", Value::map(), std::move(done));
}

void AppWarp::getOnlineUsers(const Owner& owner, ListDone done) {
    ask(owner, "getOnlineUsers", Value::map(), std::move(done));
}

void AppWarp::getRoomsWithProperties(const Owner& owner, const Value& properties, MatchedRoomsDone done) {
    // The answer describes the rooms without their users or properties; `getRoomInfo` gives those.
    ask(owner, "getRoomsWithProperties", Value::map({{"properties", properties}}), std::move(done));
}

void AppWarp::onNotification(const Value& message) {
    const std::string event = textOf(message["event"]);
    // Built for every event, though parts the message lacks stay empty.
    const RoomUser who{roomOf(message["room"]), textOf(message["user"])};
    MainUI::log(fmt::format("Rooms: {} {}", event, who.user));

    // An event with another name is logged and otherwise ignored. Pausing and resuming pass on
    // just the user's name, without the room.
    if (event == "userJoinedRoom")
        dispatchEvent(AppWarpEvent::USER_JOINED_ROOM, who);
    else if (event == "userLeftRoom")
        dispatchEvent(AppWarpEvent::USER_LEFT_ROOM, who);
    else if (event == "userPaused")
        dispatchEvent(AppWarpEvent::PLAYER_LOST_CONNECTION, who.user);
    else if (event == "userResumed")
        dispatchEvent(AppWarpEvent::PLAYER_RECOVER_CONNECTION, who.user);
    else if (event == "userChangedProperties")
        dispatchEvent(AppWarpEvent::USER_CHANGED_PROPERTIES, {who, message["properties"], textsOf(message["removed"])});
    else if (event == "roomDestroyed")
        dispatchEvent(AppWarpEvent::ROOM_DESTROYED, who.room);
}

} // namespace hd
