#pragma once

#include "platform/display/Image.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"

namespace hd {

struct RoomRow;

/// A row of the room list: host, players, cards, knockout, baby mode and countdown.
class RoomItemRenderer final : public ItemRenderer {
public:
    static constexpr int COLUMNS = 6;
    /// Shares of the list's width: the host's column, and each of the others.
    static constexpr double BIG_CELL_RATIO = 0.35;
    static constexpr double SMALL_CELL_RATIO = (1 - BIG_CELL_RATIO) / (COLUMNS - 1);

    /// Centres an object in a column of a row of this size.
    static void placeInColumn(DisplayObject& object, int column, Size row);

    RoomItemRenderer();

    void setData(const RoomRow& room);

protected:
    Size measure() override;
    void draw() override;

private:
    Label& addLabel();
    Image& addTick();
    Label& addDash();

    // In the order of the columns.
    Label& host_;
    Label& players_;
    Label& cards_;
    Image& knockout_;
    Image& babyMode_;
    Label& countdown_;
    // Where a tick is not, so that an option that is off still reads as one.
    Label& knockoutOff_;
    Label& babyModeOff_;
};

} // namespace hd
