/*
 * Stretches the table to the height that the rest of the body leaves free. addTable() must come
 * before the first layout, which uses the table unchecked.
 */
#include "game/ui/screens/generic/WorldCupTablePage.h"

namespace hd {

namespace {

constexpr double WIDEST_PANEL = 0.65; ///< of the longer side

} // namespace

WorldCupTablePage::WorldCupTablePage() {
    gap = NARROW_GAP * baseScale();
    screenLayout.verticalAlign = Align::Start;
}

void WorldCupTablePage::drawDefault() {
    const Size room = bodyRoom();
    const double panelWidth = std::min(room.width, WIDEST_PANEL * GameSettings::getBiggerSide());
    // A body of 500 with a table of 300 has 200 of other parts, so a room of 600 makes the table
    // 400 high.
    const double besidesTable = body.size().height - table_->height();
    table_->setSize(std::floor(panelWidth - Panel::frame().width), std::floor(room.height - besidesTable));
}

} // namespace hd
