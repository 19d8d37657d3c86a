#pragma once

#include "game/multiplayer/world/WorldCup.h"
#include "game/ui/screens/generic/WorldCupTablePage.h"

namespace hd {

struct ScreenRecords;
struct WorldCupScreenData;

/// The table of the event that was chosen in the world cup's calendar, scrolled to the player's row.
class WorldCupTournamentResultScreen final : public WorldCupTablePage {
public:
    explicit WorldCupTournamentResultScreen(const ScreenRecords& records);

    void showRanks(std::vector<CupRank> ranks);

private:
    void initializeScreen() override;
    void drawDefault() override;

    const WorldCupScreenData& event_;
    std::vector<CupRank> ranks_;
    Label& category_;
    Label& dates_;
    TitledList& table_;
};

} // namespace hd
