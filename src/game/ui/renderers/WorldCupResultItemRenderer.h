#pragma once

#include "game/multiplayer/world/WorldCup.h"
#include "game/ui/renderers/ColumnsItemRenderer.h"

namespace hd {

/// A row of an event's results: rank, name, score and the tournament points that it earned.
class WorldCupResultItemRenderer final : public ColumnsItemRenderer {
public:
    WorldCupResultItemRenderer() : ColumnsItemRenderer(SAMPLES) {}

    void setData(const CupRank& data) { setCells({data.rank, data.name, data.score, data.cupPoints}); }

private:
    static constexpr std::string_view SAMPLES[] = {"100000", "PlayerName", "100000", "100000"};
};

} // namespace hd
