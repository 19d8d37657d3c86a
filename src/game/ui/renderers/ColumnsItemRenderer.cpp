/*
 * Lays out a table row from column widths that are measured once from sample texts, not from the
 * row's own texts, so separate rows with the same samples line up. setCells creates the labels on
 * first use and later only changes their texts. measure asks for the full width of the columns,
 * and draw deals out the width the row really got.
 */
#include "game/ui/renderers/ColumnsItemRenderer.h"

#include "game/data/GameSettings.h"
#include "platform/ui/ResourceManager.h"

#include <algorithm>
#include <numeric>

namespace hd {

namespace {

constexpr double PADDING = 15; ///< design units

constexpr StyleNames PLAIN = MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED;
constexpr StyleNames ACCENT = MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED;

} // namespace

ColumnsItemRenderer::ColumnsItemRenderer(std::span<const std::string_view> samples,
                                         std::initializer_list<std::size_t> wideColumns)
    : padding_(PADDING * baseScale()), wide_(samples.size()) {
    setHighlight(MainTheme::defaultBgTexture());
    for (const std::string_view sample : samples) {
        const Size needed = Label::sizeOf(sample, PLAIN);
        widths_.push_back(needed.width);
        cellHeight_ = std::max(cellHeight_, needed.height);
    }
    // at() throws for a column without a sample, so the default wide column 1 needs at least two
    // samples.
    for (const std::size_t column : wideColumns)
        wide_.at(column) = true;
}

void ColumnsItemRenderer::showTitles(std::initializer_list<std::string_view> keys) {
    std::vector<std::string> titles;
    for (const std::string_view key : keys)
        titles.push_back(localize(key));
    setCells(titles, true);
    setSelectable(false);
}

void ColumnsItemRenderer::setCells(const std::vector<std::string>& texts, bool accent) {
    // A label gets its style when it is made, so a change of accent removes the old labels and the
    // loop below makes new ones.
    if (std::exchange(accent_, accent) != accent) {
        for (Label* cell : std::exchange(cells_, {}))
            cell->removeFromParent();
    }
    while (cells_.size() < widths_.size()) {
        cells_.push_back(&add<Label>("", accent ? ACCENT : PLAIN));
        cells_.back()->setOverflow(Overflow::Shrink);
        invalidateLayout();
    }
    for (std::size_t column = 0; column < cells_.size(); ++column)
        cells_[column]->setText(texts.at(column));
}

void ColumnsItemRenderer::fitColumn(std::size_t column, std::string_view text) {
    widths_.at(column) = std::max(widths_.at(column), Label::sizeOf(text, PLAIN).width);
    invalidateLayout();
}

Size ColumnsItemRenderer::measure() {
    return {std::reduce(widths_.begin(), widths_.end()) + paddings(), cellHeight_ + 2 * padding_};
}

// In a row that is too narrow, all columns and their texts give way alike, so that a short text is drawn no larger
// than a long one beside it.
void ColumnsItemRenderer::draw() {
    const double needed = std::reduce(widths_.begin(), widths_.end());
    const double available = size().width - paddings();
    // Take columns of 100, 200 and 100, the second wide, with paddings of 10. A row of 240 leaves
    // 200, so give is 0.5 and the columns become 50, 100 and 50. A row of 540 leaves 500, so give
    // stays 1 and the second column grows to 300.
    const double give = std::min(1.0, available / needed);
    const double spare = std::max(0.0, available - needed) / static_cast<double>(std::ranges::count(wide_, true));
    double x = padding_;
    for (std::size_t column = 0; column < cells_.size(); ++column) {
        const double width = widths_[column] * give + (wide_[column] ? spare : 0);
        cells_[column]->setScale(give);
        // A scaled cell is moved down by half the height it loses, which keeps it in the middle of
        // the row.
        cells_[column]->setPosition(x, padding_ + cellHeight_ * (1 - give) / 2);
        // The size is in the cell's own units, before scaling: a column of 50 at a scale of 0.5
        // needs a cell 100 wide.
        cells_[column]->setSize(width / give, cellHeight_);
        x += width + padding_;
    }
}

} // namespace hd
