#pragma once

#include "game/data/PlayerData.h"
#include "game/multiplayer/room/RoomChannel.h"

namespace hd {

/// Makes the devices of a room end a game with the same scores, whatever a departure has left them believing: each
/// device speaks for its own players, and all take its word.
class FinalScores final : public EventDispatcher {
public:
    /// Every player now has the score that was reported for them.
    static constexpr Event<> AGREED{"agreed"};

    /// `players` is the game's live list.
    FinalScores(const PlayerList& players, RoomChannel& channel);

    /// The game is over on this device.
    void report();
    bool isReported() const { return reported_; }
    /// Whether it is known to be over on any device.
    bool isAwaited() const { return !scores_.empty(); }
    /// To be called when players have left the game.
    void check();

private:
    void onCommand(const MultiplayerCommand& command);

    const PlayerList& players_;
    RoomChannel& channel_;
    std::map<std::string, MultiplayerCommand> scores_;
    bool reported_ = false;
};

} // namespace hd
