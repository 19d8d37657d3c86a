#pragma once

#include "game/multiplayer/room/FinalScores.h"
#include "game/multiplayer/room/RoundBarrier.h"

namespace hd {

class GameView;

/// The rounds of one game in a room: it turns this device's grabs into claims, gives each figure to the player whom the
/// arbitration names, keeps the bonus pot, and lets the table go on when all devices are ready.
class RoomRounds final : public Owner {
public:
    RoomRounds(GameView& view, RoomChannel& channel, std::set<std::string> users);
    void retire() override;

    /// Starts the game, with its first card.
    void start();
    void chooseFigure(const PlayerPtr& player, FigureType figure, Milliseconds swipeTime);
    /// After the players of a device have been removed from the game.
    void onUserLeft(const std::string& user);

private:
    void beginRound();
    void onPlayerAnswered(const ResolvedClaim& claim);
    void onFigureAbandoned(FigureType figure);
    void letTryAgain(const std::string& name);
    void onNewRound();
    void goOn();
    void catchUpAfterDeparture();
    void finish();
    void endGame();
    void payPot();
    void recordScores();
    PlayerPtr playerNamed(const std::string& name) const;

    GameView& view_;
    RoomChannel& channel_;
    Synchronizer synchronizer_;
    RoundBarrier barrier_;
    FinalScores finalScores_;
    /// The undecided claims of this device's players.
    std::map<std::string, FigureType> claims_;
    std::set<std::string> haveGrabbed_;
    std::string correctGrabber_;
    int pot_ = 0;
    bool somebodyLeft_ = false;
};

} // namespace hd
