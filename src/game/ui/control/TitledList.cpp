/*
 * Keeps a title row fixed above a list that scrolls by itself. The titles are a renderer of the
 * same kind as the rows, so both split a width into the same columns once draw has given them the
 * same width.
 */
#include "game/ui/control/TitledList.h"

#include "game/data/GameSettings.h"
#include "game/ui/control/AppleLoaderGpu.h"

namespace hd {

TitledList::TitledList(std::unique_ptr<ColumnsItemRenderer> titles, TitleKeys titleKeys)
    : titles_(addChild(std::move(titles))),
      list_(add<List>(Layout::vertical(0, Align::Justify), List::Rows::Recycled)) {
    titles_.showTitles(titleKeys);
}

void TitledList::setLoading(bool loading) {
    if (loading && !spinner_) {
        spinner_ = add<AppleLoaderGpu>();
        spinner_->setScale(baseScale());
        spinner_->playLoading();
        invalidateLayout();
    } else if (!loading && spinner_) {
        // spinner_ is not reset here. A later setLoading(true) adds a new spinner only once this
        // weak reference has gone empty.
        spinner_->removeFromParent();
    }
}

void TitledList::highlight(int index, Seconds scrollTime) {
    list_.setSelectedIndex(index);
    list_.scrollToIndex(index, scrollTime);
}

// Counts each row as high as the titles: ten rows ask for eleven title heights, an empty list for
// one.
Size TitledList::measure() {
    return {titles_.width(), titles_.height() * (1 + list_.count())};
}

void TitledList::draw() {
    list_.setY(titles_.height());
    list_.setSize(size().width, size().height - titles_.height());
    // The list is laid out first, because the titles take the width of its content box, which may
    // differ from its full width.
    list_.validate();
    titles_.setWidth(list_.contentBox().width);
    if (spinner_)
        spinner_->centerAt(Rect::of(size()).center());
}

} // namespace hd
