#pragma once

#include "game/multiplayer/appwarp/AppWarpEvent.h"
#include "game/multiplayer/room/RoomChannel.h"
#include "platform/core/Weak.h"

namespace hd {

class DisplayObject;

/// Brings the devices of a room to the start of one game together. The host counts and calls each step:
///
///     all tap Go → the room is shut → all read it → all report → the footprints fade → all report → start
class GameOpening final : public EventDispatcher {
public:
    /// The room as the game is played: its users, its deck and its options.
    static constexpr Event<LiveRoomAnswer> ROOM_READ{"roomRead"};
    static constexpr Event<> STARTED{"started"};

    /// `room` is where the last game has left off.
    GameOpening(const GameConfiguration& room, RoomChannel& channel);
    void retire() override;

    /// Until this is called, a tap on Go is kept back.
    void onSeated();
    /// On the host, after a game: lists the room for joining again, unless the next game comes first.
    void reopenRoomLater();
    /// Stops waiting for a user.
    void onUserLeft(const std::string& user);

private:
    enum class Step { Gathering, Shutting, Called, Reading, Reporting, CountingDown };

    void onGoButton();
    void onCommand(const MultiplayerCommand& command);
    void onGoTap(const std::string& name);
    bool isEveryoneThere() const { return std::ssize(goTaps_) == room_.maxPlayers; }
    void writeRoom(bool shut);
    void onRoomShut(const LiveRoomAnswer& answer);
    void readRoom();
    void onRoomRead(const LiveRoomAnswer& answer);
    void showFoots();
    void callNextStep();
    void report(MultiplayerCommand::Kind kind);

    const GameConfiguration& room_;
    RoomChannel& channel_;
    Step step_ = Step::Gathering;
    bool seated_ = false;
    bool goKeptBack_ = false;
    std::set<std::string> users_;
    std::set<std::string> goTaps_;
    std::set<std::string> haveRead_;
    std::set<std::string> haveCounted_;
    Weak<DisplayObject> countdown_;
    Scope write_;
};

} // namespace hd
