#pragma once

#include "game/multiplayer/IMultiplayerGame.h"
#include "game/multiplayer/WaitingOnlinePlayersHandler.h"
#include "game/multiplayer/room/GameOpening.h"
#include "game/multiplayer/room/PlayerRecord.h"
#include "game/multiplayer/room/RoomConnections.h"
#include "game/multiplayer/room/RoomRounds.h"

namespace hd {

/// The games of one online room, which its devices play in lock-step. It is a front over a collaborator for each phase:
///
///     gathering (waiting_, opening_) → counting down (opening_) → playing (rounds_) → results (the next opening_) → …
class MultiplayerCommonGame final : public IMultiplayerGame {
public:
    MultiplayerCommonGame(GameView& gameView, GameConfiguration settings);

    void clickCard() override;
    void chooseFigure(int playerIndex, FigureType figure, Milliseconds swipeTime) override;
    std::optional<CardData> getNextCard() override;
    void deactivate() override;
    void start() override;

private:
    void subscribe();
    void beginWaiting();
    void beginOpening();
    void onRoomRead(const LiveRoomAnswer& live);
    void onCommand(const MultiplayerCommand& command);
    void onUserLeftRoom(const RoomUser& departure);
    void removeHostsPlayers();
    void onGameOver();
    void updateRating() const;

    GameView& view_;
    /// Its `curCardIndex` moves on with every card.
    GameConfiguration settings_;
    /// The room's users in the game in hand, one for each device.
    std::vector<PlayerRecord> onlinePlayers_;
    bool showingResults_ = false;
    RoomChannel channel_;
    RoomConnections connections_;
    std::unique_ptr<WaitingOnlinePlayersHandler> waiting_;
    std::unique_ptr<GameOpening> opening_;
    std::unique_ptr<RoomRounds> rounds_;
};

} // namespace hd
