/*
 * Works out sizes and positions from item sizes alone, without touching the items. Both
 * Layout::measure and Layout::place hand tiles to a Grid of equal cells and treat the rest as one
 * run, sized by stacked() and aligned by lead(). A Grid fixes its columns and rows on
 * construction, and its other methods derive everything from these.
 */
#include "platform/ui/Layout.h"

namespace hd {
namespace {

/// How far from the start something stands that leaves `spare` room.
double lead(Align align, double spare) {
    const double share = align == Align::Center ? 0.5 : align == Align::End ? 1 : 0;
    return std::max(spare, 0.0) * share;
}

// Gaps stand only between items: 3 of length 10 with a gap of 2 take 34. Without the check, no
// items would take minus one gap.
double span(int count, double length, double gap) {
    return count > 0 ? count * length + (count - 1) * gap : 0;
}

Size largest(std::span<const Size> items) {
    Size size;
    for (const Size& item : items) {
        size = {std::max(size.width, item.width), std::max(size.height, item.height)};
    }
    return size;
}

Size stacked(const Layout& layout, std::span<const Size> items) {
    const double gaps = span(static_cast<int>(items.size()), 0, layout.gap);
    Size sum{gaps, gaps};
    for (const Size& item : items) {
        sum = {sum.width + item.width, sum.height + item.height};
    }
    return layout.kind == Layout::Kind::Vertical ? Size{largest(items).width, sum.height}
                                                 : Size{sum.width, largest(items).height};
}

std::vector<Point> placeTiles(const Layout& layout, std::span<const Size> items, Size box) {
    const Grid grid{layout, largest(items), static_cast<int>(items.size()), box};
    std::vector<Point> places;
    for (const Size& item : items) {
        const Rect cell = grid.cellAt(static_cast<int>(places.size()));
        places.push_back({cell.x + (cell.width - item.width) / 2, cell.y});
    }
    return places;
}

int columnsOf(const Layout& layout, double cellWidth, int count, double width) {
    if (layout.kind != Layout::Kind::Tiled) {
        return layout.kind == Layout::Kind::Horizontal ? std::max(count, 1) : 1;
    }
    constexpr double TOLERANCE = 0.01;
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: 320 with
    // cells of 100 and a gap of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error from
    // costing a column.
    const double fitting = (width + layout.gap + TOLERANCE) / std::max(cellWidth + layout.gap, 1.0);
    const int wanted = layout.columns > 0 ? std::min(layout.columns, count) : count;
    // The minimum is taken as a double because an unbounded width makes `fitting` infinite, which
    // an int cannot hold. The result is at least 1, since Grid divides by it.
    return std::max(static_cast<int>(std::min<double>(fitting, wanted)), 1);
}

} // namespace

Size Layout::measure(std::span<const Size> items, double width) const {
    if (kind == Kind::Tiled) {
        return Grid{*this, largest(items), static_cast<int>(items.size()), {width, 0}}.contentSize();
    }
    return padding.around(stacked(*this, items));
}

std::vector<Point> Layout::place(std::span<const Size> items, Size box) const {
    if (kind == Kind::Tiled) {
        return placeTiles(*this, items, box);
    }
    const Rect inner = padding.within(box);
    const auto cornerOf = [&](Size size) {
        return Point{inner.x + lead(horizontalAlign, inner.width - size.width),
                     inner.y + lead(verticalAlign, inner.height - size.height)};
    };
    Point next = cornerOf(stacked(*this, items));
    std::vector<Point> places;
    for (const Size& item : items) {
        places.push_back(kind == Kind::Vertical ? Point{cornerOf(item).x, next.y} : Point{next.x, cornerOf(item).y});
        // Both coordinates advance, but only the one along the run is read; the other comes from
        // cornerOf for each item.
        next = next + Point{item.width + gap, item.height + gap};
    }
    return places;
}

// The members must stay declared in this order: columns_ needs inner_, and rows_ needs columns_.
// Rows round up: 7 items in 3 columns make (7 + 2) / 3 = 3.
Grid::Grid(const Layout& layout, Size cell, int count, Size box)
    : layout_(layout), cell_(cell), count_(count), inner_(layout.padding.within(box)),
      columns_(columnsOf(layout, cell.width, count, inner_.width)), rows_((count + columns_ - 1) / columns_) {}

Size Grid::contentSize() const {
    return layout_.padding.around(
        {span(std::min(columns_, count_), cell_.width, layout_.gap), span(rows_, cell_.height, layout_.gap)});
}

Rect Grid::cellAt(int index) const {
    const int row = index / columns_;
    // A short last row is aligned by its own length: of 7 items in 3 columns it holds min(3, 7 -
    // 6) = 1.
    const int inRow = std::min(columns_, count_ - row * columns_);
    const double left = lead(layout_.horizontalAlign, inner_.width - span(inRow, cell_.width, layout_.gap));
    const double top = lead(layout_.verticalAlign, inner_.height - span(rows_, cell_.height, layout_.gap));
    return {inner_.x + left + (index % columns_) * (cell_.width + layout_.gap),
            inner_.y + top + row * (cell_.height + layout_.gap), cell_.width, cell_.height};
}

// Counts lines from the first cell, then turns them into items. With a pitch of 50, a vertical
// area from 120 to 320 gives floor(2.4) = 2 and ceil(6.4) = 7, so items 2 to 6. Clamping makes the
// range empty for an area outside the grid.
std::pair<int, int> Grid::itemsIn(const Rect& area) const {
    const bool sideways = layout_.kind == Layout::Kind::Horizontal;
    const Point from = area.topLeft() - cellAt(0).topLeft();
    const double start = sideways ? from.x : from.y;
    const double end = start + (sideways ? area.width : area.height);
    const double pitch = std::max((sideways ? cell_.width : cell_.height) + layout_.gap, 1.0);
    const auto firstItemOf = [&](double line) {
        return static_cast<int>(std::clamp<double>(line * (sideways ? 1 : columns_), 0, count_));
    };
    return {firstItemOf(std::floor(start / pitch)), firstItemOf(std::ceil(end / pitch))};
}

} // namespace hd
