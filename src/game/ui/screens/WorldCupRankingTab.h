#pragma once

#include "game/multiplayer/world/WorldCup.h"
#include "game/ui/screens/generic/WorldCupTablePage.h"

namespace hd {

class RankTable;

/// The world cup's overall ranking by tournament points, scrolled to the player's row.
class WorldCupRankingTab final : public WorldCupTablePage {
public:
    WorldCupRankingTab();

    void showRanks(const std::vector<CupRank>& ranks);

private:
    void initializeScreen() override;

    RankTable& table_;
};

} // namespace hd
