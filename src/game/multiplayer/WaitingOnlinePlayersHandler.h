#pragma once

#include "game/data/GameConfiguration.h"
#include "game/data/PlayerData.h"
#include "game/multiplayer/appwarp/AppWarpEvent.h"

namespace hd {

class GameView;
class RoomChannel;
struct PlayerRecord;

/// Looks after the table while the players of a room gather: it makes sure that room and host are still there, seats
/// who comes, unseats who goes, and tells the others about this device's player.
class WaitingOnlinePlayersHandler final : public EventDispatcher {
public:
    /// The room has this device's record, with the rating that the next game starts from.
    static constexpr Event<> SEATED{"seated"};

    WaitingOnlinePlayersHandler(GameView& view, const GameConfiguration& room, RoomChannel& channel);

    /// Seats every user, with a record or without, and returns them.
    std::vector<PlayerRecord> seatEveryone(const LiveRoomAnswer& live);

private:
    void checkPresence();
    void onAllRooms(const ListAnswer& answer);
    void onRoomInfo(const LiveRoomAnswer& answer);
    void seatPlayers(const LiveRoomAnswer& live);
    void seatUser(const Value& properties, const std::string& user);
    void writeRecord(const PlayerData& player, std::function<void(const LiveRoomAnswer&)> done = {});

    void onUserChangedProperties(const PropertiesChange& change);
    void onUserLeftRoom(const RoomUser& departure);
    void onFaceChanged(const PlayerPtr& player);

    GameView& view_;
    const GameConfiguration& room_;
    RoomChannel& channel_;
};

} // namespace hd
