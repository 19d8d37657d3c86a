/*
 * Builds three equal pages, each a group that centres a ShrinkBox around its content. setPageSize
 * gives the pages and their contents their sizes, and showResults turns one VsWorldData into both
 * the statistics and the ranking, so that the two agree on what is pending. selectPlayer searches
 * the rows that showResults put in, so it has to come after it.
 */
#include "game/ui/control/VsWorldPages.h"

#include "game/ui/control/RankTable.h"
#include "game/ui/control/ShrinkBox.h"
#include "game/ui/control/StatisticTable.h"
#include "game/ui/screens/data/VsWorldData.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr double TEXT_MARGIN = 50;    ///< design units
constexpr double WIDEST_PANEL = 0.65; ///< of the longer side
constexpr double SMALLEST_TABLET = 5; ///< inches along the longer side

// Small screens get the larger letters. A longer side of 2048 pixels at 264 dpi is 7.8 inches and
// gets the small style; 1136 at 326 dpi is 3.5 inches and gets the large one.
StyleNames descriptionStyle() {
    const bool isTablet = GameSettings::getBiggerSide() / runtime().device().screenDpi >= SMALLEST_TABLET;
    return isTablet ? MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED : MainTheme::LABEL_LARGE_LIGHT_LEFTALIGNED;
}

std::vector<StatisticTable::Row> statisticRows(const VsWorldData& data, bool isPending) {
    const std::string none{StatisticTable::NO_VALUE};
    // Without grabs there is nothing to count or time, so these figures show NO_VALUE; the score
    // is shown regardless.
    const auto figure = [&](const std::string& text) { return data.hasGrabs() ? text : none; };
    // A ranking list must come with a rank: value() throws if the list is there and the rank is
    // not.
    const std::string rank =
        data.rankListData ? localize("settings.vs_world.rank", data.rank.value(), data.boardSize) : none;
    return {{"statistics.ranking", rank, isPending},
            {"statistics.rating", data.ratingBonus ? "+" + std::to_string(*data.ratingBonus) : none, isPending},
            {"statistics.all_score", std::to_string(data.score)},
            {"statistics.right", figure(std::to_string(data.right))},
            {"statistics.wrong", figure(std::to_string(data.wrong))},
            {"statistics.fastest", figure(StatisticTable::seconds(data.fastest))},
            {"statistics.longest", figure(StatisticTable::seconds(data.longest))},
            {"statistics.average", figure(StatisticTable::seconds(data.average))}};
}

} // namespace

VsWorldPages::VsWorldPages()
    : ScrollContainer(Layout::horizontal()),
      description_(addPage()
                       .add<Panel>(Layout::vertical(), Insets::all(TEXT_MARGIN))
                       .add<Label>(localize("mode.vs_world.long_description"), descriptionStyle())),
      statistics_(addPage().add<StatisticTable>()),
      ranking_(addPage().add<Panel>(Layout::vertical()).add<RankTable>()) {
    setScrollable(false);
    setSnapToPages(true);
}

ShrinkBox& VsWorldPages::addPage() {
    auto& page = add<Group>(Layout::vertical(0, Align::Center, Align::Center));
    return *pages_.emplace_back(&page, &page.add<ShrinkBox>()).second;
}

void VsWorldPages::setPageSize(Size page) {
    setSize(page.width, page.height);
    // The group fills the whole page, while the box only gets limits, so content smaller than the
    // page keeps its size and is centred.
    for (const auto& [group, box] : pages_) {
        group->setSize(page.width, page.height);
        box->setMaxWidth(page.width);
        box->setMaxHeight(page.height);
    }
    // On a page 1000 wide, with a longer side of 1000, the panel is 650 wide; a page narrower than
    // that share sets the width itself.
    const Size panel{std::min(page.width, WIDEST_PANEL * GameSettings::getBiggerSide()), page.height};
    description_.setWidth(panel.width - 2 * TEXT_MARGIN * baseScale());
    statistics_.setMinWidth(panel.width);
    // The table gets what the panel's padding leaves, so that table and padding together fill the
    // panel's size and the box need not shrink them.
    const Rect inside = (Panel::PADDING * baseScale()).within(panel);
    ranking_.setSize(inside.width, inside.height);
}

void VsWorldPages::showResults(const VsWorldData& data, bool isRankingExpected) {
    // A spinner needs all three: a ranking is expected, the player has grabs to be ranked by, and
    // no list has come yet. Otherwise a missing rank shows as NO_VALUE.
    const bool isPending = isRankingExpected && data.hasGrabs() && !data.rankListData;
    statistics_.setRows(statisticRows(data, isPending));
    // A missing list empties the table, so no ranks of an earlier result stay behind.
    ranking_.setRanks(data.rankListData.value_or(std::vector<RankData>()));
    ranking_.setLoading(isPending);
}

void VsWorldPages::selectPlayer(const std::string& name) {
    const auto& rows = ranking_.ranks();
    // The first selectable row with the name wins, and rows that cannot be selected are passed
    // over even if the name is the same. Without a match the ranking stays as it is.
    const auto own =
        std::ranges::find_if(rows, [&](const RankData& row) { return row.isSelectable && row.name == name; });
    if (own != rows.end())
        ranking_.highlight(static_cast<int>(own - rows.begin()));
}

} // namespace hd
