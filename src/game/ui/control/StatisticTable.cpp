/*
 * Lays figures out as two vertical groups side by side: names set to the right, values to the
 * left. The groups do not know of each other, so their rows stay level only because each cell,
 * label or spinner, is given the height from rowHeight. setRows empties both groups and refills
 * them in the order of the rows it gets.
 */
#include "game/ui/control/StatisticTable.h"

#include "game/ui/control/AppleLoaderGpu.h"
#include "platform/core/Codecs.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr double SPINNER_SCALE = 0.5;

// In design units.
constexpr double ROW_GAP = 15;
constexpr double COLUMN_GAP = 48;
constexpr Insets TABLE_PADDING{30, 80, 34, 80};

double rowHeight() {
    return Label::sizeOf("0", MainTheme::LABEL_SMALL_LIGHT_RIGHTALIGNED).height;
}

// The spinner sits in a plain control of the row's height, so the row is measured by that control
// and not by the spinner's own scaled size.
void addSpinner(Group& column) {
    auto& cell = column.add<Control>();
    cell.setSize(rowHeight(), rowHeight());
    auto& spinner = cell.add<AppleLoaderGpu>();
    spinner.setScale(SPINNER_SCALE * baseScale());
    spinner.centerAt(Rect::of(cell.size()).center());
    spinner.playLoading();
}

void addCell(Group& column, std::string text, StyleNames style, std::string_view name = {}) {
    auto& cell = column.add<Label>(std::move(text), style);
    cell.setHeight(rowHeight());
    cell.setOverflow(Overflow::Shrink);
    cell.setName(std::string{name});
}

} // namespace

std::string StatisticTable::seconds(double time) {
    return std::isinf(time) ? std::string{NO_VALUE} : formatNumber(time) + " " + localize("sec.");
}

StatisticTable::StatisticTable(const std::vector<Row>& rows)
    : Panel(Layout::horizontal(COLUMN_GAP * baseScale(), Align::Center), TABLE_PADDING),
      names_(add<Group>(Layout::vertical(ROW_GAP * baseScale(), Align::End))),
      values_(add<Group>(Layout::vertical(ROW_GAP * baseScale(), Align::Start))) {
    setRows(rows);
}

// All cells are made anew, so a value's label found by name before a call is no longer in the
// table after it. A pending row has no such label, as its spinner gets no name.
void StatisticTable::setRows(const std::vector<Row>& rows) {
    names_.removeChildren();
    values_.removeChildren();
    for (const auto& [nameKey, value, isPending] : rows) {
        addCell(names_, localize(nameKey), MainTheme::LABEL_SMALL_LIGHT_RIGHTALIGNED);
        if (isPending)
            addSpinner(values_);
        else
            addCell(values_, value, MainTheme::LABEL_SMALL_AQUA_BOLD_LEFTALIGNED, nameKey);
    }
}

} // namespace hd
