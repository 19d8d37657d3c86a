#pragma once

#include "platform/core/Owner.h"

namespace hd {

struct GameResult;
class GameView;

/// What follows the end of a game: Survival's offer to go on, the stored and reported results, and their screen.
class GameEnding final : public Owner {
public:
    explicit GameEnding(GameView& view);

    /// Calls off a results screen or a popup that has not come yet.
    void reset();

private:
    void onGameOver();
    void continueSurvival();
    void gameOver();
    GameResult fixResult() const;
    void store(const GameResult& result) const;
    void sendBestScore(const std::string& name, int score) const;
    void bringInResults();

    GameView& view_;
    Scope pending_;
    bool resultsEntering_ = false;
};

} // namespace hd
