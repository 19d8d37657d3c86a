#pragma once

#include "game/data/GameResult.h"
#include "game/ui/screens/data/AiLevelOffer.h"
#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

class Check;
class PlayerPanel;
struct ScreenRecords;

/// The results of a game: the winner on a panel, the others as tiles, and the ways on from here.
class GameOverScreen final : public FittedScreen {
public:
    explicit GameOverScreen(ScreenRecords& records);

private:
    void initializeScreen() override;
    double drawHeader() override;
    void drawDefault() override;
    void screen_removedFromStageHandler() override { clearEffects(); }
    void onHomeClick() override;
    void onBackClick() override { onHomeClick(); }

    void addWinner();
    void addOthers();
    void addShareButtons();

    void onResetButtonClick();
    void checkToUpdateAiLevel();
    void onEyeButtonClick();
    void onAchievementsClick();
    void onWinnerClick(const Touch& touch);
    void onPlayerSelected(int index);
    void showStatisticOf(const GameOverPlayerData& player);
    void showPartcls();
    void pointAtAnswer();
    /// Removes what this screen has put outside itself: the winner's burst and the hand.
    void clearEffects();

    ScreenRecords& records_;
    /// Its players are sorted by their totals, highest first.
    GameResult result_;
    std::vector<GameOverPlayerData> others_;
    const std::optional<AiLevelOffer> offer_;
    const double veilAlpha_;
    ImageButton& restartButton_;
    ImageButton& eyeButton_;
    ImageButton& cupButton_;
    PlayerPanel* winnerPanel_ = nullptr;
    Check* offerBox_ = nullptr;
    Weak<DisplayObject> hand_;
    Weak<DisplayObject> burst_;
};

} // namespace hd
