/*
 * Shows the results of one event, whose category, dates and id come from the shared records.
 * Setting up the screen binds the list's rows to the stored ranks and then sends the request. The
 * answer replaces those ranks, sets the row count and scrolls to the active profile's row, if
 * there is one.
 */
#include "game/ui/screens/WorldCupTournamentResultScreen.h"

#include "game/ui/renderers/WorldCupResultItemRenderer.h"
#include "game/ui/screens/data/CupCategory.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"

namespace hd {

// The event is held by reference, so the records must outlive the screen. The labels take their
// text here and do not follow later changes.
WorldCupTournamentResultScreen::WorldCupTournamentResultScreen(const ScreenRecords& records)
    : event_(records.worldCupScreenData),
      category_(body.add<Label>(cupCategoryName(event_.category), MainTheme::LABEL_LARGE_LIGHT_BOLD_CENTERED)),
      dates_(body.add<Label>(event_.start + " - " + event_.end, MainTheme::LABEL_SMALL_LIGHT_CENTERED)),
      table_(addTable(TitledList::of<WorldCupResultItemRenderer>(
          {"multiplayer.rank", "game.player.name", "game.player.score", "points"}))) {}

void WorldCupTournamentResultScreen::initializeScreen() {
    showButtons({&btnBack});
    header.setText(localize("world_cup"));
    subtitle.setVisible(false);
    // Rows look up their rank by index whenever they are filled, so the count given to the list
    // must not exceed the stored ranks.
    table_.list().setRows<WorldCupResultItemRenderer>(
        [this](WorldCupResultItemRenderer& row, int index) { row.setData(ranks_[index]); });
    WorldCup::requestEventResults(*this, event_.pid,
                                  [this](std::vector<CupRank> ranks) { showRanks(std::move(ranks)); });
}

void WorldCupTournamentResultScreen::drawDefault() {
    for (Label* line : {&category_, &dates_}) {
        line->setOverflow(Overflow::Shrink);
        line->setMaxWidth(bodyRoom().width);
    }
    WorldCupTablePage::drawDefault();
}

void WorldCupTournamentResultScreen::showRanks(std::vector<CupRank> ranks) {
    // Stored before the count is set, because the list may ask for its rows from then on.
    ranks_ = std::move(ranks);
    table_.setLoading(false);
    table_.list().setCount(std::ssize(ranks_));
    if (const auto own = WorldCup::rowOf(ranks_, ProfileUtil::getActiveProfileName()))
        table_.list().scrollToIndex(*own, SCROLL_TIME);
}

} // namespace hd
