#pragma once

#include "game/data/Clock.h"
#include "game/data/PlayerData.h"
#include "game/multiplayer/MultiplayerCommand.h"

#include <array>
#include <map>

namespace hd {

/// Decides who gets a figure, alike on every device of a room. Each player either claims a figure or concedes it, once;
/// when all have, the earliest claim wins and MultiplayerEvent::PLAYER_ANSWERED is raised. Equal times go by name.
class Synchronizer final : public EventDispatcher {
public:
    /// All have conceded a figure to somebody who has left since. It stays out of this round.
    static constexpr Event<FigureType> FIGURE_ABANDONED{"figureAbandoned"};

    /// `players` is the game's live list. `send` tells the other devices.
    Synchronizer(const PlayerList& players, std::function<void(const PlayerAction&)> send);

    void start() { clock_.startClock(); }
    /// Forgets the round, and stops its clock at zero.
    void reset();

    /// False once this device has claimed or conceded the figure.
    bool canClaim(FigureType figure) const { return !contests_[figure.order].answered; }
    /// A grab by a player of this device, to whom the others here concede. Ignored unless the figure can be claimed.
    void playerAction(const std::string& player, FigureType figure, Milliseconds swipeTime);
    /// An action that has come through the room. Echoes and repeats change nothing.
    void record(const PlayerAction& action);

    /// No more claims will be made here in this round, so nobody need wait for one.
    void closeRound();
    /// Whether every figure that this device has heard of is decided.
    bool isSettled() const;
    /// After players have left the game: drops their entries, and decides what was waiting for them.
    void updateFiguresInteractions();

private:
    /// One figure in one round.
    struct Contest {
        std::map<std::string, PlayerAction> entries;
        /// This device has spoken for all its players.
        bool answered = false;
        bool resolved = false;
    };

    const PlayerData* playerNamed(const std::string& name) const;
    /// How late a claim from here can still be dated, with the longest swipe.
    Milliseconds allowedTime() const;
    void answer(FigureType figure, Milliseconds time, const std::string& claimant = {});
    void resolveIfComplete(FigureType figure);

    const PlayerList& players_;
    std::function<void(const PlayerAction&)> send_;
    /// The devices of a room keep in step whoever is in the background.
    Clock clock_{{}, {}, {}, TimeLine::Real};
    std::array<Contest, FigureType::COUNT> contests_;
    bool closed_ = false;
    Scope concessions_;
};

} // namespace hd
