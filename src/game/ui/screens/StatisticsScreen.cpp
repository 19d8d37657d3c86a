/*
 * Shows the stored figures of one game mode at a time, chosen by tabs. Each change of tab drops
 * the old page and builds a new one from the active profile's statistics, with the helpers turning
 * stored values into text. A missing number becomes an empty cell, and a mode without a record
 * gets a panel instead of a table.
 */
#include "game/ui/screens/StatisticsScreen.h"

#include "game/ui/control/GameModeTabs.h"
#include "game/ui/control/NoDataPanel.h"
#include "game/ui/control/StatisticTable.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Codecs.h"

namespace hd {

namespace {

std::string count(const Value& stored) {
    const std::optional<double> number = stored.asNumber();
    return number ? formatNumber(*number) : "";
}

std::string time(const Value& stored) {
    const std::optional<double> number = stored.asNumber();
    return number ? StatisticTable::seconds(*number) : "";
}

// The mean is cut to whole milliseconds before it becomes seconds: 1200 and 1501 give 1350.5, then
// 1350, then 1.35 s. A grab without a time adds 0 but still counts. An empty list gives 0 s, as
// the divisor is at least 1, while a value that is no list gives empty text.
std::string averageTime(const Value& grabs) {
    if (!grabs.isList())
        return {};
    double milliseconds = 0;
    for (const Value& grab : grabs.items())
        milliseconds += grab["time"].asNumber().value_or(0);
    const double mean = milliseconds / std::max(1.0, static_cast<double>(grabs.size()));
    return StatisticTable::seconds(std::floor(mean) / 1000);
}

std::vector<StatisticTable::Row> rowsOf(const Value& record, GameMode mode) {
    std::vector<StatisticTable::Row> rows{
        {"statistics.games_played", count(record["gamesCnt"])},  {"statistics.max_score", count(record["maxScore"])},
        {"statistics.right", count(record["rightAns"])},         {"statistics.wrong", count(record["wrongAns"])},
        {"statistics.fastest", time(record["fastestAns"])},      {"statistics.longest", time(record["longestAns"])},
        {"statistics.average", averageTime(record["grabsTime"])}};
    // Unlike the other figures, missing wins are shown as 0.
    if (mode == GameMode::Hotseat)
        rows.push_back({"statistics.wins", formatNumber(record["wins"].asNumber().value_or(0))});
    return rows;
}

} // namespace

void StatisticsScreen::initializeScreen() {
    auto& tabs = body.add<GameModeTabs>();
    // tabs_ must be set before the first page is shown, which takes its minimum width from it.
    tabs_ = &tabs;
    tabs.addEventListener(CHANGE, this, [this, &tabs] { showGameModeStatistics(tabs.selectedMode()); });
    showGameModeStatistics(tabs.selectedMode());
}

void StatisticsScreen::showGameModeStatistics(GameMode mode) {
    if (page_)
        page_->removeFromParent();
    if (const Value record = ProfileUtil::getActiveProfileStatistics()[toString(mode)]; record.isMap())
        page_ = body.add<StatisticTable>(rowsOf(record, mode));
    else
        page_ = body.add<NoDataPanel>();
    page_->setMinWidth(tabs_->width());
}

} // namespace hd
