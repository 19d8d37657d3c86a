#include "game/ui/control/RoomTable.h"

#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/ui/MainUI.h"
#include "game/ui/renderers/RoomItemRenderer.h"

namespace hd {
namespace {

constexpr Seconds SCROLL_TIME = 1s;
/// In pictures.
constexpr double HEADINGS_HEIGHT = 1.2;

} // namespace

RoomTable::RoomTable(double iconSize)
    : iconSize_(iconSize), headings_(add<Sprite>()),
      list_(add<List>(Layout::vertical(0, Align::Justify), List::Rows::Recycled)) {
    for (const Texture& texture :
         {MainUI::texture("human_green_bg"), MainUI::texture("human"),
          Assets::getReturnTexturFromAtlas(Assets::CARD_BACK), MainUI::texture("knockout_col_icon"),
          globalVars().cardIcon, Assets::getReturnTexturFromAtlas(Assets::BACK_FOOT)}) {
        auto& icon = headings_.add<Image>(texture);
        icon.setScale(iconSize / std::max(icon.height(), 1.0));
    }
    list_.setRows<RoomItemRenderer>([this](RoomItemRenderer& row, int index) { row.setData(rooms_[index]); });
    list_.addEventListener(CHANGE, this, [this] { dispatchEvent(CHANGE); });
    showRooms();
}

void RoomTable::append(RoomRow room) {
    rooms_.push_back(std::move(room));
    showRooms();
}

void RoomTable::clear() {
    list_.setSelectedIndex(List::NONE);
    rooms_.clear();
    showRooms();
}

void RoomTable::showRooms() {
    headings_.setVisible(!rooms_.empty());
    list_.setCount(std::ssize(rooms_));
}

const RoomRow* RoomTable::selectedRoom() const {
    return list_.selectedIndex() == List::NONE ? nullptr : &rooms_[list_.selectedIndex()];
}

bool RoomTable::select(std::string_view roomId) {
    const auto match = std::ranges::find(rooms_, roomId, &RoomRow::roomId);
    if (match != rooms_.end())
        list_.setSelectedIndex(static_cast<int>(match - rooms_.begin()));
    return match != rooms_.end();
}

void RoomTable::search(std::string_view text) {
    if (text.empty())
        return list_.setSelectedIndex(List::NONE);
    const auto match =
        std::ranges::find_if(rooms_, [text](const RoomRow& room) { return room.host.starts_with(text); });
    if (match == rooms_.end())
        return;
    list_.setSelectedIndex(static_cast<int>(match - rooms_.begin()));
    list_.scrollToIndex(list_.selectedIndex(), SCROLL_TIME);
}

void RoomTable::draw() {
    const double top = HEADINGS_HEIGHT * iconSize_;
    for (int column = 0; column < RoomItemRenderer::COLUMNS; ++column)
        RoomItemRenderer::placeInColumn(headings_.childAt(column), column, {size().width, top});
    list_.setY(top);
    list_.setSize(size().width, size().height - top);
}

} // namespace hd
