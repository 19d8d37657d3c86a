/*
 * Confirms that the room still exists and that its creator is still in it, then keeps the table in
 * step with who is there. `checkPresence` starts a chain in which each good answer leads on: the
 * list of rooms, then the room's own state, then seating and the writing of this device's record.
 * A failed answer or a missing host ends the chain. From then on, events seat, unseat and update
 * players one at a time. Names tie it all together: the same name finds a user, a seat and a
 * record.
 */
#include "game/multiplayer/WaitingOnlinePlayersHandler.h"

#include "event/GameActions.h"
#include "game/GameViewController.h"
#include "game/data/AIPlayerLevel.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/multiplayer/room/PlayerRecord.h"
#include "game/multiplayer/room/RoomChannel.h"
#include "game/multiplayer/room/RoomConnections.h"
#include "game/multiplayer/room/RoomRecord.h"
#include "platform/ui/ResourceManager.h"
#include "views/GameView.h"

#include <algorithm>

namespace hd {
namespace {

using Self = WaitingOnlinePlayersHandler;

bool lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::count(names, name) > 0;
}

/// After an interruption there is nothing to do: the recovery begins the check anew.
void fail(const RoomsAnswer& answer, const std::string& message) {
    if (!RoomConnections::wasInterrupted(answer))
        RoomConnections::leaveForLobby(message);
}

} // namespace

// The view, the room and the channel are kept as references, so all three must outlive the
// handler.
WaitingOnlinePlayersHandler::WaitingOnlinePlayersHandler(GameView& view, const GameConfiguration& room,
                                                         RoomChannel& channel)
    : view_(view), room_(room), channel_(channel) {
    // Set before the first check, because `fail` drops an interrupted check and counts on this
    // event to start another.
    multiplayer().addEventListener(MultiplayerEvent::APPWARP_CONNECTION_RECOVERED, this, &Self::checkPresence);
    checkPresence();
}

void WaitingOnlinePlayersHandler::checkPresence() {
    Multiplayer::appWarp().getAllRooms(*this, [this](const ListAnswer& answer) { onAllRooms(answer); });
}

void WaitingOnlinePlayersHandler::onAllRooms(const ListAnswer& answer) {
    // Must come before the search: a failed answer has an empty list, which would pass for a room
    // that is gone.
    if (!answer.ok())
        return fail(answer, localize("connection.rooms_error"));
    if (!lists(answer.list, multiplayer().roomId()))
        return RoomConnections::onHostLeft();
    Multiplayer::appWarp().getRoomInfo(*this, multiplayer().roomId(),
                                       [this](const LiveRoomAnswer& live) { onRoomInfo(live); });
}

void WaitingOnlinePlayersHandler::onRoomInfo(const LiveRoomAnswer& answer) {
    if (!answer.ok())
        return fail(answer, localize("connection.room_state_error"));
    // Paused users are still listed, so a host with a briefly dropped connection counts as
    // present.
    if (!lists(answer.users, room_.creator))
        return RoomConnections::onHostLeft();
    Multiplayer::appWarp().addEventListener(AppWarpEvent::USER_CHANGED_PROPERTIES, this,
                                            &Self::onUserChangedProperties);
    Multiplayer::appWarp().addEventListener(AppWarpEvent::USER_LEFT_ROOM, this, &Self::onUserLeftRoom);
    GameActions::addEventListener(GameActionsEvents::CHANGE_PLAYER_DATA, this, &Self::onFaceChanged);

    seatPlayers(answer);
    // The record is that of the first player at the table, so the list must not be empty here. An
    // interrupted write raises no SEATED, since the check that follows a recovery writes the
    // record again.
    writeRecord(*view_.players().front(), [this](const LiveRoomAnswer& written) {
        if (!RoomConnections::wasInterrupted(written))
            dispatchEvent(SEATED);
    });
    // The room may have seen another game since the join tab listed it.
    if (const auto record = RoomRecord::fromProperties(answer.properties))
        channel_.moveTo({record->gamesPlayed});
    channel_.addUsers(answer.users);
}

// With users Ann, who has a record, and Bob, who has none, `seatPlayers` seats Ann with her avatar
// and the loop then adds just Bob, without one. Two records are returned, in the order of `users`;
// players seated from the room's configuration are not among them.
std::vector<PlayerRecord> WaitingOnlinePlayersHandler::seatEveryone(const LiveRoomAnswer& live) {
    seatPlayers(live);
    std::vector<PlayerRecord> records;
    for (const std::string& user : live.users) {
        records.push_back(PlayerRecord::read(live.properties, user));
        view_.controller().addPlayer(user, true);
    }
    return records;
}

// Adding a name that is at the table has no effect, so the host keeps its own players as they are.
void WaitingOnlinePlayersHandler::seatPlayers(const LiveRoomAnswer& live) {
    GameViewController& controller = view_.controller();
    const std::vector<std::string> hostsPlayers = RoomRecord::hostsPlayers(room_);
    // Runs over a list of its own, because `removePlayer` changes the table's. An online player
    // goes only if neither the live users nor the host's players include the name.
    for (const PlayerPtr& player : PlayerList(view_.players()))
        if (player->isOnlinePlayer() && !lists(live.users, player->name) && !lists(hostsPlayers, player->name))
            controller.removePlayer(player->name);

    // A computer player's avatar follows from its level, while the host's players get theirs from
    // their records.
    for (const auto& [name, level] : room_.ai)
        controller.addPlayer(name, true, std::string(AIPlayerLevel::getLevelSettingsByLevel(level).avatarName));
    for (const std::string& name : room_.hostPlayers)
        controller.addPlayer(name, true, PlayerRecord::read(live.properties, name).avatar);
    for (const std::string& user : live.users)
        seatUser(live.properties, user);
}

// A user without a record is passed over for now and gets a seat when the record arrives as a
// change of properties.
void WaitingOnlinePlayersHandler::seatUser(const Value& properties, const std::string& user) {
    if (properties.contains(PlayerRecord::keyOf(user)))
        view_.controller().addPlayer(user, true, PlayerRecord::read(properties, user).avatar);
}

void WaitingOnlinePlayersHandler::writeRecord(const PlayerData& player, AppWarp::LiveRoomDone done) {
    const PlayerRecord record{player.name, multiplayer().raiting().value_or(Rating()).value, player.avatarName};
    Multiplayer::appWarp().updateRoomProperties(*this, multiplayer().roomId(), record.toProperties(), {},
                                                std::move(done));
}

// `change.properties` holds just the entries written, so a change that leaves the user's own
// record alone seats nobody. A player already seated keeps the old avatar here; the new one
// travels over the channel.
void WaitingOnlinePlayersHandler::onUserChangedProperties(const PropertiesChange& change) {
    seatUser(change.properties, change.user);
}

void WaitingOnlinePlayersHandler::onUserLeftRoom(const RoomUser& departure) {
    view_.controller().removePlayer(departure.user);
    // The empty map writes nothing; only the key is removed. A record left behind would seat a
    // returning user with old data.
    Multiplayer::appWarp().updateRoomProperties(*this, multiplayer().roomId(), Value::map(),
                                                {PlayerRecord::keyOf(departure.user)});
    if (departure.user != room_.creator)
        return;
    // The host's players take part through the host's device, so they leave the table with it.
    for (const std::string& name : RoomRecord::hostsPlayers(room_))
        view_.controller().removePlayer(name);
    RoomConnections::onHostLeft();
}

void WaitingOnlinePlayersHandler::onFaceChanged(const PlayerPtr& player) {
    if (player->isOnlinePlayer())
        return;
    // The message reaches those who have the player seated already; the record written next serves
    // those who read the room later.
    channel_.send(
        {.kind = MultiplayerCommand::PLAYER_CHANGE_AVATAR, .player = player->name, .text = player->avatarName});
    writeRecord(*player);
}

} // namespace hd
