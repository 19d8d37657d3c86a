#include "game/ui/control/RankTable.h"

#include "game/ui/renderers/RankItemRenderer.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

std::unique_ptr<RankItemRenderer> makeTitles() {
    auto titles = std::make_unique<RankItemRenderer>(MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED);
    titles->setData({localize("multiplayer.rank"), localize("game.player.name"), localize("multiplayer.score"), false});
    return titles;
}

} // namespace

RankTable::RankTable()
    : titles_(addChild(makeTitles())), list_(add<List>(Layout::vertical(0, Align::Justify), List::Rows::Recycled)) {
    list_.setRows<RankItemRenderer>([this](RankItemRenderer& row, int index) { row.setData(ranks_[index]); });
}

void RankTable::setRanks(std::vector<RankData> ranks) {
    ranks_ = std::move(ranks);
    list_.setCount(std::ssize(ranks_));
    invalidate();
}

Size RankTable::measure() {
    return {titles_.width(), titles_.height() * (1 + list_.count())};
}

void RankTable::draw() {
    titles_.setWidth(size().width);
    list_.setY(titles_.height());
    list_.setSize(size().width, size().height - titles_.height());
}

} // namespace hd
