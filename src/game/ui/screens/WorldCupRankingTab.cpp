/*
 * Requests the ranking once the tab is set up, turns the answer into table rows, and scrolls to
 * the active profile's row if the ranking holds one.
 */
#include "game/ui/screens/WorldCupRankingTab.h"

#include "game/ui/control/RankTable.h"
#include "game/utils/ProfileUtil.h"

namespace hd {

WorldCupRankingTab::WorldCupRankingTab() : table_(addTable(std::make_unique<RankTable>("points"))) {}

void WorldCupRankingTab::initializeScreen() {
    hideFrame();
    WorldCup::requestRanking(*this, [this](const std::vector<CupRank>& ranks) { showRanks(ranks); });
}

void WorldCupRankingTab::showRanks(const std::vector<CupRank>& ranks) {
    std::vector<RankData> rows;
    for (const CupRank& entry : ranks)
        rows.push_back({entry.rank, entry.name, entry.cupPoints});
    // The loading state ends even when the ranking is empty, which leaves a table without rows.
    table_.setLoading(false);
    table_.setRanks(std::move(rows));
    if (const auto own = WorldCup::rowOf(ranks, ProfileUtil::getActiveProfileName()))
        table_.highlight(*own, SCROLL_TIME);
}

} // namespace hd
