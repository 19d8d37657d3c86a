#pragma once

#include "game/data/GameResult.h"
#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

struct ScreenRecords;

/// How one player did in the game that has just ended.
class PlayerStatisticScreen final : public FittedScreen {
public:
    explicit PlayerStatisticScreen(const ScreenRecords& records);

private:
    void initializeScreen() override;
    void drawLandscape() override;
    void drawPortrait() override;

    const GameOverPlayerData playerData_;
};

} // namespace hd
