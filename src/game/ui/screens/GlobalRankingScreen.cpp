#include "game/ui/screens/GlobalRankingScreen.h"

#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/Panel.h"
#include "game/ui/control/RankTable.h"
#include "game/utils/Encoder.h"
#include "game/utils/ProfileUtil.h"

namespace hd {

namespace {

constexpr double TABLE_WIDTH = 0.85; ///< of the shorter side
constexpr Seconds SCROLL_TIME = 1s;

} // namespace

GlobalRankingScreen::GlobalRankingScreen(const ScreenRecords& records)
    : RecordsPage(records, "settings.global_ranking"), table_(body.add<Panel>(Layout::vertical()).add<RankTable>()) {}

void GlobalRankingScreen::initializeScreen() {
    table_.setLoading(true);
    Multiplayer::app42().getTopRankings(*this, GameSettings::gameName,
                                        [this](const BoardAnswer& answer) { onRankings(answer); });
}

void GlobalRankingScreen::drawDefault() {
    const auto [width, height] = size();
    table_.setSize(std::round(TABLE_WIDTH * std::min(width, height)), bodyRoom().height - Panel::frame().height);
}

void GlobalRankingScreen::onRankings(const BoardAnswer& answer) {
    table_.setLoading(false);
    if (!answer.ok())
        return MainUI::showMessage("Internet error");

    std::vector<RankData> ranks;
    int ownRow = List::NONE;
    for (const BackendScore& entry : answer.response->scoreList) {
        const std::string name = Encoder::decode(entry.userName);
        if (name == ProfileUtil::getActiveProfileName())
            ownRow = static_cast<int>(ranks.size());
        ranks.push_back({std::to_string(ranks.size() + 1), name, std::to_string(entry.value)});
    }
    table_.setRanks(std::move(ranks));
    table_.highlight(ownRow, SCROLL_TIME);
}

} // namespace hd
