#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Weak.h"

namespace hd {

struct GameResult;
class GameView;
class SaveMeScreen;

/// What follows the end of a game: Survival's offer to go on, the stored and reported results, and their screen.
class GameEnding final : public Owner {
public:
    explicit GameEnding(GameView& view);

    /// Calls off a results screen or a popup that has not come yet. A game that still waits for the answer to
    /// its continue offer ends here, and is stored.
    void reset();
    /// Fixes the game's results and stores them, with the player's statistics, achievements, board and upload, as one
    /// step. It comes as soon as the outcome is decided, and at the latest with the game's end; once in a game.
    void settle();

private:
    void onGameOver();
    void continueSurvival();
    void abandonOffer();
    void gameOver();
    void closeGame();
    GameResult fixResult() const;
    void store(const GameResult& result) const;
    void sendBestScore(const std::string& name, int score) const;
    void bringInResults();
    void schedulePrompt();

    GameView& view_;
    Weak<SaveMeScreen> offer_;
    Scope pending_;
    bool resultsEntering_ = false;
    bool settled_ = false;
};

} // namespace hd
