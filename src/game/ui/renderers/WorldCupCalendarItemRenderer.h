#pragma once

#include "game/multiplayer/world/CupCalendar.h"
#include "game/ui/renderers/ColumnsItemRenderer.h"
#include "game/ui/screens/data/CupCategory.h"

namespace hd {

/// A row of the world cup's calendar: category, start and end. An event that is running stands out. The two dates
/// share the width to spare, and are drawn alike when the calendar gives a time of day to some of them.
class WorldCupCalendarItemRenderer final : public ColumnsItemRenderer {
public:
    WorldCupCalendarItemRenderer() : ColumnsItemRenderer(SAMPLES, {START, END}) {}

    void setData(const CupEvent& event, bool isActive) {
        setCells({cupCategoryName(event.category), event.startText, event.endText}, isActive);
    }
    /// Makes the columns of a row of the calendar, or of its titles, wide enough for the widest category, as the
    /// player's language names it, and for the widest date.
    static void fitColumns(ColumnsItemRenderer& row, std::string_view widestCategory, std::string_view widestDate) {
        row.fitColumn(CATEGORY, widestCategory);
        row.fitColumn(START, widestDate);
        row.fitColumn(END, widestDate);
    }

private:
    static constexpr std::size_t CATEGORY = 0, START = 1, END = 2;
    static constexpr std::string_view SAMPLES[] = {"Grand Slam", "XXXX-XX-XX", "XXXX-XX-XX"};
};

} // namespace hd
