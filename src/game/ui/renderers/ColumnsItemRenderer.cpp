#include "game/ui/renderers/ColumnsItemRenderer.h"

#include "game/data/GameSettings.h"
#include "platform/ui/ResourceManager.h"

#include <numeric>

namespace hd {

namespace {

constexpr double PADDING = 15; ///< design units
constexpr std::size_t WIDE_COLUMN = 1;

constexpr StyleNames PLAIN = MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED;
constexpr StyleNames ACCENT = MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED;

} // namespace

ColumnsItemRenderer::ColumnsItemRenderer(std::span<const std::string_view> samples) : padding_(PADDING * baseScale()) {
    setHighlight(MainTheme::defaultBgTexture());
    for (const std::string_view sample : samples) {
        const Size needed = Label::sizeOf(sample, PLAIN);
        widths_.push_back(needed.width);
        cellHeight_ = std::max(cellHeight_, needed.height);
    }
}

void ColumnsItemRenderer::showTitles(std::initializer_list<std::string_view> keys) {
    std::vector<std::string> titles;
    for (const std::string_view key : keys)
        titles.push_back(localize(key));
    setCells(titles, true);
    setSelectable(false);
}

void ColumnsItemRenderer::setCells(const std::vector<std::string>& texts, bool accent) {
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

Size ColumnsItemRenderer::measure() {
    return {std::reduce(widths_.begin(), widths_.end()) + paddings(), cellHeight_ + 2 * padding_};
}

// In a row that is too narrow, all columns give way alike.
void ColumnsItemRenderer::draw() {
    const double needed = std::reduce(widths_.begin(), widths_.end());
    const double available = size().width - paddings();
    double x = padding_;
    for (std::size_t column = 0; column < cells_.size(); ++column) {
        const double spare = column == WIDE_COLUMN ? std::max(0.0, available - needed) : 0;
        const double width = widths_[column] * std::min(1.0, available / needed) + spare;
        cells_[column]->setPosition(x, padding_);
        cells_[column]->setSize(width, cellHeight_);
        x += width + padding_;
    }
}

} // namespace hd
