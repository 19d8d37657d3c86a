#pragma once

#include "game/multiplayer/app42/App42Records.h"
#include "game/ui/screens/generic/RecordsPage.h"

namespace hd {

class RankTable;

/// Every online player by their rating, with the active profile's row highlighted.
class GlobalRankingScreen final : public RecordsPage {
public:
    explicit GlobalRankingScreen(const ScreenRecords& records);

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onRankings(BoardAnswer answer);

    RankTable& table_;
};

} // namespace hd
