#pragma once

#include "game/multiplayer/Synchronizer.h"
#include "game/multiplayer/room/RoomChannel.h"

namespace hd {

/// Holds a device between two rounds until every grab of the first has been decided on all devices.
///
/// A device reports ready only when it knows of no undecided figure, and its own claims are among those it knows. So
/// whoever has all the reports has heard of every claim, in whatever order the lines have come.
class RoundBarrier final : public EventDispatcher {
public:
    /// The handler deals or ends the game, and then moves the channel on.
    static constexpr Event<> PASSED{"passed"};

    /// Feeds the channel's claims to the synchronizer.
    RoundBarrier(std::set<std::string> users, RoomChannel& channel, Synchronizer& synchronizer);

    /// This device's table is done with the round.
    void arrive();
    bool hasArrived() const { return arrived_; }
    /// Whether any device is known to be done with the round.
    bool isAwaited() const { return !ready_.empty(); }
    /// Stops waiting for a user, whose players have left the game.
    void onUserLeft(const std::string& user);

private:
    void onCommand(const MultiplayerCommand& command);
    void check();

    std::set<std::string> users_;
    RoomChannel& channel_;
    Synchronizer& synchronizer_;
    std::set<std::string> ready_;
    bool arrived_ = false;
    bool reported_ = false;
};

} // namespace hd
