#pragma once

#include "event/GameActionsEvents.h"
#include "event/GameEvent.h"
#include "game/match/RoundScores.h"

#include <optional>

namespace hd {

class GameView;

/// Runs one round after another: deals, scores the grabs, and waits for the table's animations in between.
///
///     deal → open → a grab decides it → figures land → card turns back → countdown or Go → deal, figures return
class RoundFlow final : public Owner {
public:
    explicit RoundFlow(GameView& view);

    void getNewCard(std::optional<bool> simple);
    void cardRotateEffectEnd();

    bool isOpen() const { return open_; }
    /// These two speak of this round alone, whatever is still held from the one before.
    bool hasGrabbed(const PlayerData& player) const { return scores_.hasGrabbed(player); }
    bool isTaken(FigureType figure) const;
    void checkRoundOver();
    void endRound();
    bool isDecidedByKnockout() const;
    void dealOrEndGame();
    /// Silently calls off whatever the round was waiting for, and clears the table.
    void reset();

private:
    std::optional<CardData> drawCard(std::optional<bool> simple);
    void onAnswer(const Answer& answer);
    void turnCardBack();
    void pauseBetweenRounds();
    void onGoButton();
    void returnFigures();
    void onFiguresReturned();
    void endGame();
    void onGameOver();

    void setUndone(bool undone);
    void onBonus(const BonusPoints& points);
    void onPaused();
    void onResumed();
    int enabledPlayers() const;
    void clearFigures();

    GameView& view_;
    RoundScores scores_;
    bool open_ = false;
    bool lastGrabWrong_ = false;
    Scope waits_;
};

} // namespace hd
