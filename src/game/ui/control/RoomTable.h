#pragma once

#include "game/ui/screens/data/RoomRow.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"

namespace hd {

/// The open rooms under a row of pictures, each with its caption, that head their columns. It raises CHANGE when the
/// selection changes.
class RoomTable final : public Control {
public:
    explicit RoomTable(double iconSize);

    const std::vector<RoomRow>& rooms() const { return rooms_; }
    void append(RoomRow room);
    /// Also takes away what it says while it is empty.
    void clear();
    /// What it says in place of the rooms while it has none; nothing at first.
    void setEmptyText(std::string text);

    /// Null without a selection.
    const RoomRow* selectedRoom() const;
    /// False when that room is not listed.
    bool select(std::string_view roomId);
    /// Selects the first room whose host's name begins with the text, if any does. No text clears the selection.
    void search(std::string_view text);

protected:
    void draw() override;

private:
    /// Over columns `width` wide, and the list under them.
    void placeHeadings(double width);
    void showRooms();

    double iconSize_;
    Sprite& headings_;
    std::vector<Label*> captions_;
    List& list_;
    Label& emptyText_;
    std::vector<RoomRow> rooms_;
};

} // namespace hd
