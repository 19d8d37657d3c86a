#pragma once

#include "game/data/GameMode.h"
#include "game/ui/screens/generic/RecordsPage.h"

namespace hd {

class GameModeTabs;

/// The ten best results on this device, for one mode at a time.
class LocalRankingScreen final : public RecordsPage {
public:
    explicit LocalRankingScreen(const ScreenRecords& records);

private:
    void initializeScreen() override;
    void drawDefault() override;
    void showGameModeRanking(GameMode mode);

    GameModeTabs& tabs_;
    Weak<Control> page_;
    Weak<Control> table_;
};

} // namespace hd
