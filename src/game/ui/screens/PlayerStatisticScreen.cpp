/*
 * Puts a player's panel and a table of their answers side by side in landscape, and one under the
 * other in portrait. The constructor copies the player's data out of the records, so later changes
 * there do not reach an open screen.
 */
#include "game/ui/screens/PlayerStatisticScreen.h"

#include "game/ui/control/PlayerPanel.h"
#include "game/ui/control/StatisticTable.h"
#include "game/ui/screens/data/ScreenRecords.h"

namespace hd {

namespace {

constexpr double PANEL_GAP = 48; ///< design units

std::vector<StatisticTable::Row> rowsOf(const StatisticResult& result) {
    std::vector<StatisticTable::Row> rows{{"statistics.wrong", std::to_string(result.wrong)},
                                          {"statistics.right", std::to_string(result.right)},
                                          {"statistics.fastest", StatisticTable::seconds(result.fastestAns)},
                                          {"statistics.longest", StatisticTable::seconds(result.longestAns)},
                                          {"statistics.average", StatisticTable::seconds(result.averageAnswerTime)}};
    // An infinite fastest time marks a player without a single timed answer. All five rows then
    // show NO_VALUE, the two counts included, instead of an infinite time.
    if (const bool neverGrabbed = std::isinf(result.fastestAns); neverGrabbed) {
        for (StatisticTable::Row& row : rows)
            row.value = StatisticTable::NO_VALUE;
    }
    return rows;
}

} // namespace

PlayerStatisticScreen::PlayerStatisticScreen(const ScreenRecords& records) : playerData_(records.playerData) {}

void PlayerStatisticScreen::initializeScreen() {
    showButtons({&btnBack});
    header.setText(localize("statistics.title"));
    body.add<PlayerPanel>(playerData_.data, GameSettings::defaulAvatarWidth * baseScale());
    body.add<StatisticTable>(rowsOf(playerData_.statisticResult));
}

void PlayerStatisticScreen::drawLandscape() {
    body.setLayout(Layout::horizontal(PANEL_GAP * baseScale(), Align::Center, Align::Justify));
    // Portrait justifies the panels to a common width, which has to be released before they stand
    // side by side; drawPortrait does the same for the heights. The cast requires that everything
    // added to body is a Control.
    for (DisplayObject* panel : body.children())
        static_cast<Control*>(panel)->resetWidth();
}

void PlayerStatisticScreen::drawPortrait() {
    body.setLayout(Layout::vertical(PANEL_GAP * baseScale(), Align::Justify));
    for (DisplayObject* panel : body.children())
        static_cast<Control*>(panel)->resetHeight();
}

} // namespace hd
