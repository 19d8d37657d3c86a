#pragma once

#include "platform/ui/Pressable.h"
#include "platform/ui/ScrollContainer.h"

#include <map>

namespace hd {

/// Rows for items that its owner keeps, of which a tap selects one. It raises CHANGE when the selection changes.
///
///     auto& list = add<List>(Layout::vertical(0, Align::Justify), List::Rows::Recycled);
///     list.setRows<RankItemRenderer>([this](RankItemRenderer& row, int index) { row.setData(ranks_[index]); });
///     list.setCount(std::ssize(ranks_));
class List : public ScrollContainer {
public:
    static constexpr int NONE = -1;
    /// A row was tapped, also one that was selected already. It follows CHANGE and carries the index.
    static constexpr Event<int> ITEM_TRIGGERED{"itemTriggered"};

    enum class Rows {
        /// One row for each item; they may differ in size.
        Kept,
        /// Rows only for the items in view, all of the first one's size: for any number of items.
        Recycled
    };

    explicit List(Layout layout = Layout::vertical(0, Align::Justify), Rows rows = Rows::Kept);

    /// `Row` is an ItemRenderer or a Button, made from `arguments`; `bind` makes a row show an item.
    template <std::derived_from<Pressable> Row, typename... Arguments>
    void setRows(std::function<void(Row&, int index)> bind, Arguments... arguments) {
        make_ = [=] { return std::make_unique<Row>(arguments...); };
        bind_ = [bind = std::move(bind)](Pressable& row, int index) { bind(static_cast<Row&>(row), index); };
    }

    int count() const { return count_; }
    /// Says that the items have changed and how many there are now. A selection beyond them is cleared.
    void setCount(std::ptrdiff_t count);
    /// Says that items have changed, and their number has not.
    void refresh() { setCount(count_); }
    /// Null for an item of a recycling list that is out of view.
    Pressable* rowAt(int index) const;

    int selectedIndex() const { return selectedIndex_; }
    /// An index that is no item's clears the selection.
    void setSelectedIndex(int index);
    /// Brings an item to the middle of the box, as far as the list reaches, with the next layout.
    void scrollToIndex(int index, Seconds duration = {});

protected:
    Size measure() override;
    Size placeContent() override;
    void scrolled() override;
    void childrenChanged() override {}
    void childResized() override;

private:
    Pressable& showItem(int index);
    void onRowTriggered(const Pressable& row);
    Size measureCell(const Layout& layout, std::optional<double> width, std::optional<double> height);
    void showItemsInView();

    Rows mode_;
    std::function<std::unique_ptr<Pressable>()> make_;
    std::function<void(Pressable&, int)> bind_;
    int count_ = 0;
    int selectedIndex_ = NONE;
    std::map<int, Pressable*> rows_;
    std::vector<std::unique_ptr<Pressable>> spareRows_;
    Size cell_;
};

} // namespace hd
