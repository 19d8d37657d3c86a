#pragma once

#include "game/multiplayer/world/CupCalendar.h"
#include "game/ui/renderers/ColumnsItemRenderer.h"

namespace hd {

/// A row of the world cup's calendar: category, start and end. An event that is running stands out.
class WorldCupCalendarItemRenderer final : public ColumnsItemRenderer {
public:
    WorldCupCalendarItemRenderer() : ColumnsItemRenderer(SAMPLES) {}

    void setData(const CupEvent& event, bool isActive) {
        setCells({event.category, event.startText, event.endText}, isActive);
    }

private:
    static constexpr std::string_view SAMPLES[] = {"Grand Slam", "XXXX-XX-XX", "XXXX-XX-XX"};
};

} // namespace hd
