/*
 * Shows items in rows that the owner's callbacks make and bind, so setRows must come before the
 * first row is needed. A kept list builds its rows in setCount and leaves the layout to
 * ScrollContainer. A recycling list builds them while it lays out and scrolls: measureCell takes
 * the cell size from the first item, and showItemsInView moves rows between rows_ and spareRows_.
 */
#include "platform/ui/List.h"

namespace hd {

List::List(Layout layout, Rows rows) : ScrollContainer(layout), mode_(rows) {}

void List::setCount(std::ptrdiff_t count) {
    count_ = static_cast<int>(count);
    while (!rows_.empty() && rows_.rbegin()->first >= count_) {
        // The map is ordered, so surplus rows are at its end. The entry is taken out before the
        // row leaves its parent, so rows_ does not point to a removed row.
        rows_.extract(std::prev(rows_.end())).mapped()->removeFromParent();
    }
    for (const auto& [index, row] : rows_) {
        bind_(*row, index);
    }
    // Kept rows are numbered without holes, so their number is the first missing index: going from
    // 5 to 8 items adds 5, 6 and 7.
    for (int index = static_cast<int>(rows_.size()); mode_ == Rows::Kept && index < count_; ++index) {
        showItem(index);
    }
    invalidate();
    // Setting the same index again checks it against the new count: with 7 selected and 5 items
    // left, it becomes NONE and CHANGE is raised.
    setSelectedIndex(selectedIndex_);
}

Pressable* List::rowAt(int index) const {
    const auto found = rows_.find(index);
    return found != rows_.end() ? found->second : nullptr;
}

void List::setSelectedIndex(int index) {
    index = index >= 0 && index < count_ ? index : NONE;
    const int before = std::exchange(selectedIndex_, index);
    if (before == index) {
        return;
    }
    for (const int changed : {before, index}) {
        if (Pressable* row = rowAt(changed)) {
            row->setSelected(changed == index);
        }
    }
    dispatchEvent(CHANGE);
}

void List::scrollToIndex(int index, Seconds duration) {
    scrollAfterLayout(
        [this, index] {
            // This runs after the layout, by when the count may have changed; the position then
            // stays as it is.
            if (index < 0 || index >= count_) {
                return scrollPosition();
            }
            const Point middle = mode_ == Rows::Kept ? rowAt(index)->bounds().center() - shift()
                                                     : Grid{placement(), cell_, count_, size()}.cellAt(index).center();
            return along(middle) - along(size()) / 2;
        },
        duration);
}

Size List::measure() {
    if (mode_ == Rows::Kept) {
        return ScrollContainer::measure();
    }
    return Grid{layout(), measureCell(layout(), fixedWidth(), fixedHeight()), count_, {room().width, 0}}.contentSize();
}

Size List::placeContent() {
    if (mode_ == Rows::Kept) {
        return ScrollContainer::placeContent();
    }
    // The cell size has to be known first, as showItemsInView builds its grid from it.
    cell_ = measureCell(placement(), size().width, size().height);
    showItemsInView();
    return Grid{placement(), cell_, count_, size()}.contentSize();
}

void List::scrolled() {
    if (mode_ == Rows::Recycled) {
        showItemsInView();
    }
}

// A recycling list sizes its rows itself while it lays out and scrolls, so their resizing must not
// ask for another layout.
void List::childResized() {
    if (mode_ == Rows::Kept) {
        invalidate();
    }
}

Pressable& List::showItem(int index) {
    if (Pressable* shown = rowAt(index)) {
        return *shown;
    }
    if (spareRows_.empty()) {
        Pressable& made = *spareRows_.emplace_back(make_());
        // Connected once for each row made, with the row and not an index, because a recycled row
        // shows different items over time.
        made.onTriggered(this, [this, &made] { onRowTriggered(made); });
    }
    Pressable& row = addChild(std::move(spareRows_.back()));
    spareRows_.pop_back();
    rows_[index] = &row;
    bind_(row, index);
    row.setSelected(index == selectedIndex_);
    return row;
}

void List::onRowTriggered(const Pressable& row) {
    const int index = std::ranges::find_if(rows_, [&](const auto& entry) { return entry.second == &row; })->first;
    setSelectedIndex(index);
    dispatchEvent(ITEM_TRIGGERED, index);
}

Size List::measureCell(const Layout& layout, std::optional<double> width, std::optional<double> height) {
    if (count_ == 0) {
        return {};
    }
    // The first item is the model even when it is scrolled out of view; the next showItemsInView
    // puts its row back among the spares.
    Pressable& row = showItem(0);
    const Rect inner = layout.padding.within({width.value_or(0), height.value_or(0)});
    if (layout.horizontalAlign == Align::Justify) {
        width ? row.setWidth(inner.width) : row.resetWidth();
    } else if (layout.verticalAlign == Align::Justify) {
        height ? row.setHeight(inner.height) : row.resetHeight();
    }
    return row.size();
}

void List::showItemsInView() {
    const Grid grid{placement(), cell_, count_, size()};
    const auto [first, end] = grid.itemsIn({-shift().x, -shift().y, size().width, size().height});
    // Rows out of view are freed first so that showItem can reuse them: when the range moves from
    // 2–6 to 3–7, the row of item 2 becomes that of item 7.
    for (auto entry = rows_.begin(); entry != rows_.end();) {
        if (entry->first < first || entry->first >= end) {
            spareRows_.push_back(entry->second->detach<Pressable>());
            entry = rows_.erase(entry);
        } else {
            ++entry;
        }
    }
    for (int index = first; index < end; ++index) {
        Pressable& row = showItem(index);
        if (layout().horizontalAlign == Align::Justify) {
            row.setWidth(cell_.width);
        } else if (layout().verticalAlign == Align::Justify) {
            row.setHeight(cell_.height);
        }
        row.setPosition(grid.cellAt(index).topLeft() + shift());
    }
}

} // namespace hd
