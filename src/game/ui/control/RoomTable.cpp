/*
 * Shows the rooms as selectable rows under matching headings, or a centred text when there are
 * none. append() and clear() change rooms_ and end in showRooms(), which brings the list's count
 * and the visibility into line. The selection is held by the list as an index into rooms_, and its
 * CHANGE event is passed on. draw() lays out headings and list together, since the height of the
 * captions decides where the list begins.
 */
#include "game/ui/control/RoomTable.h"

#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/renderers/RoomItemRenderer.h"
#include "platform/ui/ResourceManager.h"

namespace hd {
namespace {

constexpr Seconds SCROLL_TIME = 1s;
/// Between a picture and its caption, and below the caption, in pictures.
constexpr double HEADING_GAP = 0.1;
/// Of the captions' style: as small as a line of chat, so that the rooms keep the room.
constexpr double CAPTION_SCALE = 0.78;
constexpr double SMALLEST_CAPTION_SCALE = 0.5;
constexpr double CAPTION_SCALE_STEP = 0.04;
/// A picture alone does not say that its column counts the cards, or that a foot stands for the countdown.
constexpr std::string_view CAPTIONS[] = {"multiplayer.roomCreator", "game.players",
                                         "settings.cards",          "settings.with_knockout",
                                         "settings.babyMode",       "settings.flip_card_countdown"};

} // namespace

RoomTable::RoomTable(double iconSize)
    : iconSize_(iconSize), headings_(add<Sprite>()),
      list_(add<List>(Layout::vertical(0, Align::Justify), List::Rows::Recycled)),
      emptyText_(add<Label>("", MainTheme::LABEL_LARGE_LIGHT_CENTERED)) {
    // These pictures are the first children of headings_, in the order of the columns, and
    // CAPTIONS keeps the same order. placeHeadings() relies on this when it takes a column's
    // picture by childAt().
    for (const Texture& texture :
         {MainUI::texture("human_green_bg"), MainUI::texture("human"),
          Assets::getReturnTexturFromAtlas(Assets::CARD_BACK), MainUI::texture("knockout_col_icon"),
          globalVars().cardIcon, Assets::getReturnTexturFromAtlas(Assets::BACK_FOOT)}) {
        auto& icon = headings_.add<Image>(texture);
        icon.setScale(iconSize / std::max(icon.height(), 1.0));
    }
    for (const std::string_view key : CAPTIONS)
        captions_.push_back(&headings_.add<Label>(localize(key), MainTheme::LABEL_SMALL_LIGHT_CENTERED));
    list_.setRows<RoomItemRenderer>([this](RoomItemRenderer& row, int index) { row.setData(rooms_[index]); });
    list_.addEventListener(CHANGE, this, [this] { dispatchEvent(CHANGE); });
    showRooms();
}

void RoomTable::append(RoomRow room) {
    rooms_.push_back(std::move(room));
    showRooms();
}

void RoomTable::clear() {
    // Deselecting comes first, so that no index into rooms_ outlives the rooms.
    list_.setSelectedIndex(List::NONE);
    rooms_.clear();
    emptyText_.setText({});
    showRooms();
}

void RoomTable::setEmptyText(std::string text) {
    emptyText_.setText(std::move(text));
    showRooms();
}

void RoomTable::showRooms() {
    headings_.setVisible(!rooms_.empty());
    emptyText_.setVisible(rooms_.empty());
    list_.setCount(std::ssize(rooms_));
}

const RoomRow* RoomTable::selectedRoom() const {
    // The pointer leads into rooms_, so append() and clear() can invalidate it.
    return list_.selectedIndex() == List::NONE ? nullptr : &rooms_[list_.selectedIndex()];
}

// An unknown id leaves the selection as it was.
bool RoomTable::select(std::string_view roomId) {
    const auto match = std::ranges::find(rooms_, roomId, &RoomRow::roomId);
    if (match != rooms_.end())
        list_.setSelectedIndex(static_cast<int>(match - rooms_.begin()));
    return match != rooms_.end();
}

void RoomTable::search(std::string_view text) {
    if (text.empty())
        return list_.setSelectedIndex(List::NONE);
    // The comparison is case-sensitive and takes the first match in list order. Without a match
    // the selection and the scroll position stay unchanged.
    const auto match =
        std::ranges::find_if(rooms_, [text](const RoomRow& room) { return room.host.starts_with(text); });
    if (match == rooms_.end())
        return;
    list_.setSelectedIndex(static_cast<int>(match - rooms_.begin()));
    list_.scrollToIndex(list_.selectedIndex(), SCROLL_TIME);
}

// The headings stand over the rows' columns, which give way to the scroll bar while the rooms scroll.
void RoomTable::draw() {
    constexpr double EMPTY_TEXT_WIDTH = 0.8;
    emptyText_.setMaxWidth(EMPTY_TEXT_WIDTH * size().width);
    // The label must be laid out with its new maximum width before its size can be used for
    // centring.
    emptyText_.validate();
    emptyText_.setPosition((size().width - emptyText_.width()) / 2, (size().height - emptyText_.height()) / 2);
    placeHeadings(size().width);
    list_.validate();
    // Only a laid-out list knows how wide its rows are. If the table is 600 wide and the scroll
    // bar takes 20, the headings are placed again over 580; that can change the captions' height
    // and so the list, which is then validated once more.
    if (const double rows = list_.contentBox().width; rows != size().width) {
        placeHeadings(rows);
        list_.validate();
    }
}

void RoomTable::placeHeadings(double width) {
    const double gap = HEADING_GAP * iconSize_;
    const auto roomIn = [width, gap](int column) {
        return (column == 0 ? RoomItemRenderer::BIG_CELL_RATIO : RoomItemRenderer::SMALL_CELL_RATIO) * width - gap;
    };
    // Captions wrap onto two lines at most, between words, and all become smaller alike where one would need more
    // room.
    const double twoLines = 2 * Label::sizeOf("0", MainTheme::LABEL_SMALL_LIGHT_CENTERED).height;
    // Tests one scale for all captions and leaves them wrapped for it. They are measured unscaled,
    // so the limit is enlarged to match: a room of 78 at scale 0.78 allows 100. Every caption gets
    // its new limit even after one has failed, because the last scale tried is the one that is
    // used.
    const auto fitAt = [&](double scale) {
        bool fits = true;
        for (int column = 0; column < RoomItemRenderer::COLUMNS; ++column) {
            Label& caption = *captions_[column];
            caption.setScale(1);
            caption.setMaxWidth(roomIn(column) / scale);
            fits = fits && caption.width() * scale <= roomIn(column) && caption.height() < twoLines + 1 &&
                   !caption.splitsWords();
        }
        return fits;
    };
    double scale = CAPTION_SCALE;
    // Tries 0.78, 0.74, 0.70 and so on. Once the scale is down to the smallest it is kept even if
    // a caption still does not fit, so the loop ends.
    while (!fitAt(scale) && scale > SMALLEST_CAPTION_SCALE)
        scale -= CAPTION_SCALE_STEP;
    double captionsHeight = 0;
    for (Label* caption : captions_) {
        caption->setScale(scale);
        // The height is read after scaling, as the space below the pictures depends on the size
        // really shown.
        captionsHeight = std::max(captionsHeight, caption->height());
    }
    for (int column = 0; column < RoomItemRenderer::COLUMNS; ++column) {
        RoomItemRenderer::placeInColumn(headings_.childAt(column), column, {width, iconSize_});
        Label& caption = *captions_[column];
        // Every caption is placed in a box as high as the tallest one, then moved below the
        // pictures.
        RoomItemRenderer::placeInColumn(caption, column, {width, captionsHeight});
        caption.setY(caption.y() + iconSize_ + gap);
    }
    // With pictures of 50 the gap is 5, so captions 30 high put the list at 50 + 30 + 10 = 90.
    const double top = iconSize_ + captionsHeight + 2 * gap;
    list_.setY(top);
    // The list gets the full width, not the columns' width, since its scroll bar needs the
    // difference.
    list_.setSize(size().width, size().height - top);
}

} // namespace hd
