/*
 * Lists the best scores of the mode chosen in the tabs. Each choice reads the scoreboard afresh
 * and replaces the whole page below the tabs, with a table or, if there are no scores, a notice.
 * The new page is sized in drawDefault(), which invalidateLayout() asks for.
 */
#include "game/ui/screens/LocalRankingScreen.h"

#include "game/ui/control/GameModeTabs.h"
#include "game/ui/control/NoDataPanel.h"
#include "game/ui/control/RankTable.h"
#include "game/utils/FScoreboard.h"

namespace hd {

namespace {

constexpr double TABLE_WIDTH = 0.8; ///< of the shorter side

} // namespace

LocalRankingScreen::LocalRankingScreen(const ScreenRecords& records)
    : RecordsPage(records, "settings.local_ranking"), tabs_(body.add<GameModeTabs>()) {}

void LocalRankingScreen::initializeScreen() {
    tabs_.addEventListener(CHANGE, this, [this] { showGameModeRanking(tabs_.selectedMode()); });
    showGameModeRanking(tabs_.selectedMode());
}

void LocalRankingScreen::drawDefault() {
    const Size room = bodyRoom();
    tabs_.setMaxWidth(room.width);
    page_->setMinWidth(tabs_.width());
    if (table_) {
        // The shorter side keeps the width the same when the device is turned: 1000 x 600 and 600
        // x 1000 both give 480.
        table_->setWidth(TABLE_WIDTH * std::min(size().width, size().height));
        table_->setMaxHeight(room.height - tabs_.height() - body.layout().gap - Panel::frame().height);
    }
}

void LocalRankingScreen::showGameModeRanking(GameMode mode) {
    // Ranks are numbered by the rows collected so far: none before the first entry, so it gets 1,
    // and the next gets 2.
    std::vector<RankData> ranks;
    for (const FScoreboard::Entry& entry : FScoreboard(toString(mode), FScoreboard::TOP_TEN).scores())
        ranks.push_back({std::to_string(ranks.size() + 1), entry.name, std::to_string(entry.score)});

    if (page_)
        page_->removeFromParent();
    if (ranks.empty()) {
        page_ = body.add<NoDataPanel>();
    } else {
        page_ = body.add<Panel>(Layout::vertical());
        auto& table = page_->add<RankTable>();
        table.setRanks(std::move(ranks));
        table_ = table;
    }
    invalidateLayout();
}

} // namespace hd
