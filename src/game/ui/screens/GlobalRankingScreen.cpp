/*
 * Fetches the top scores of the game and shows them in a table, with the player's own row
 * highlighted. The answer arrives in onRankings, which hands the scores to a background job and
 * fills the table from the finished rows. The table shows its loading state from the start until
 * either the rows or an error arrive.
 */
#include "game/ui/screens/GlobalRankingScreen.h"

#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/Panel.h"
#include "game/ui/control/RankTable.h"
#include "game/utils/Encoder.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr double TABLE_WIDTH = 0.85; ///< of the shorter side
constexpr Seconds SCROLL_TIME = 1s;

/// The rows of a board as they are shown, and which of them is the player's own.
struct Ranking {
    std::vector<RankData> rows;
    int ownRow = List::NONE;
};

Ranking rankingOf(const std::vector<BackendScore>& scores, const std::string& ownName) {
    Ranking ranking;
    ranking.rows.reserve(scores.size());
    for (const BackendScore& entry : scores) {
        std::string name = Encoder::decode(entry.userName);
        if (name == ownName)
            ranking.ownRow = static_cast<int>(ranking.rows.size());
        // Ranks count from 1 in the order received: the first entry sees an empty list and gets
        // "1".
        ranking.rows.push_back({std::to_string(ranking.rows.size() + 1), std::move(name), std::to_string(entry.value)});
    }
    return ranking;
}

} // namespace

GlobalRankingScreen::GlobalRankingScreen(const ScreenRecords& records)
    : RecordsPage(records, "settings.global_ranking"), table_(body.add<Panel>(Layout::vertical()).add<RankTable>()) {}

void GlobalRankingScreen::initializeScreen() {
    table_.setLoading(true);
    Multiplayer::app42().getTopRankings(*this, GameSettings::gameName,
                                        [this](BoardAnswer answer) { onRankings(std::move(answer)); });
}

void GlobalRankingScreen::drawDefault() {
    const auto [width, height] = size();
    table_.setSize(std::round(TABLE_WIDTH * std::min(width, height)), bodyRoom().height - Panel::frame().height);
}

// The world's board may have a hundred thousand entries: they are turned into rows, and let go of, on a worker.
void GlobalRankingScreen::onRankings(BoardAnswer answer) {
    if (!answer.ok()) {
        table_.setLoading(false);
        return MainUI::showMessage(localize("connection.internet_error"));
    }
    auto makeRows = [scores = std::move(answer.response->scoreList),
                     ownName = ProfileUtil::getActiveProfileName()]() mutable {
        // The exchange moves the entries into a temporary that dies with this statement, on the
        // worker. Otherwise they would live as long as the lambda, wherever that is destroyed.
        return rankingOf(std::exchange(scores, {}), ownName);
    };
    scheduler().inBackground(*this, std::move(makeRows), [this](Ranking ranking) {
        table_.setLoading(false);
        table_.setRanks(std::move(ranking.rows));
        // Comes after setRanks, since the index refers to the new rows.
        table_.highlight(ranking.ownRow, SCROLL_TIME);
    });
}

} // namespace hd
