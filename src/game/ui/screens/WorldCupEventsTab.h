#pragma once

#include "game/multiplayer/world/CupCalendar.h"
#include "game/ui/screens/generic/WorldCupTablePage.h"

namespace hd {

struct WorldCupScreenData;

/// The world cup's calendar, scrolled to the event chosen last or else to the running one. A tap opens its results.
class WorldCupEventsTab final : public WorldCupTablePage {
public:
    explicit WorldCupEventsTab(WorldCupScreenData& data);

    void showCalendar(const CupCalendar& calendar);

private:
    void initializeScreen() override;
    void openEvent(int index);

    WorldCupScreenData& data_;
    std::vector<CupEvent> events_;
    /// The date that takes the most room, for which every row keeps room.
    std::string widestCategory_;
    std::string widestDate_;
    TitledList& table_;
};

} // namespace hd
