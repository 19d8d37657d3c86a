/*
 * Passes a row renderer and three title keys to the base class; rows then fetch their data from
 * ranks_ by index.
 */
#include "game/ui/control/RankTable.h"

#include "game/ui/renderers/RankItemRenderer.h"

namespace hd {

RankTable::RankTable(std::string_view scoreTitleKey)
    : TitledList(std::make_unique<RankItemRenderer>(), {"multiplayer.rank", "game.player.name", scoreTitleKey}) {
    list().setRows<RankItemRenderer>([this](RankItemRenderer& row, int index) { row.setData(ranks_[index]); });
}

void RankTable::setRanks(std::vector<RankData> ranks) {
    ranks_ = std::move(ranks);
    // The ranks are replaced first, because the row callback indexes them.
    list().setCount(std::ssize(ranks_));
    invalidate();
}

} // namespace hd
