#include "game/notification/message/RoomMessages.h"

#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/notification/message/TextMessage.h"
#include "platform/core/Scheduler.h"

namespace hd {

RoomMessages::RoomMessages() {
    AppWarp& rooms = Multiplayer::appWarp();
    rooms.addEventListener(AppWarpEvent::USER_JOINED_ROOM, this, [](const RoomUser& guest) {
        messageInitiated({"user_joined_room", {guest.user}});
    });
    // When a departure closes the room, as the host's may, the lobby says so, and the news of it would only follow
    // the player there. The room game hears of it after this, so the news waits for the end of the delivery.
    rooms.addEventListener(AppWarpEvent::USER_LEFT_ROOM, this, [this](const RoomUser& guest) {
        scheduler().after(departures_, 0ms, [guest] {
            if (!multiplayer().isDeactivating())
                messageInitiated({"user_left_room", {guest.user}});
        });
    });
    multiplayer().addEventListener(MultiplayerEvent::MULTIPLAYER_DEACTIVATED, this, [this] { departures_.cancel(); });
    multiplayer().addEventListener(MultiplayerEvent::ONLINE_PLAYER_READY, this, [](const std::string& name) {
        messageInitiated({"online_player_ready", {name}});
    });
    multiplayer().addEventListener(MultiplayerEvent::READY_PLAYERS_NUMBER_CHANGED, this, [](const ReadyPlayers& room) {
        if (const int missing = room.maxPlayers - room.readyPlayers; missing > 0)
            messageInitiated({"players_to_start", {std::to_string(missing)}});
    });
}

} // namespace hd
