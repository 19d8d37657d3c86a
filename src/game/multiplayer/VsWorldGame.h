#pragma once

#include "game/data/Clock.h"
#include "game/data/GameConfiguration.h"
#include "game/multiplayer/IMultiplayerGame.h"
#include "game/multiplayer/MultiplayerEvent.h"

namespace hd {

class GameView;

/// One player's game of what is left of the server's round. It ends on the round's clock, which no menu pauses, saves
/// the score on the round's board and hands the statistics to the vs-world screen.
class VsWorldGame final : public IMultiplayerGame {
public:
    VsWorldGame(GameView& gameView, const GameConfiguration& configuration);

    void clickCard() override {}
    void chooseFigure(int playerIndex, FigureType figure, Milliseconds swipeTime) override;
    /// The round's cards in order, over and over.
    std::optional<CardData> getNextCard() override;
    void deactivate() override;
    void start() override;

    VsWorldStatistics getStatistics() const;

private:
    void onTick();
    void onTimeUp();
    void onGameOver();
    void stopClock();

    GameView& gameView_;
    const std::string gameName_;
    const std::vector<CardData> cards_;
    std::size_t curCardIndex_ = 0;
    /// How long this game lasts.
    const Milliseconds countdown_;
    Clock gameTimer_;
    Scope play_;
};

} // namespace hd
