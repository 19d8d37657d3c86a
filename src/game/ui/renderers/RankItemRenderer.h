#pragma once

#include "game/ui/renderers/ColumnsItemRenderer.h"
#include "game/ui/screens/data/RankData.h"

namespace hd {

/// A row of any ranking: rank, name and score side by side.
class RankItemRenderer final : public ColumnsItemRenderer {
public:
    RankItemRenderer() : ColumnsItemRenderer(SAMPLES) {}

    void setData(const RankData& data) {
        setCells({data.rank, data.name, data.score});
        setSelectable(data.isSelectable);
    }

private:
    static constexpr std::string_view SAMPLES[] = {"XXXXXX", "PlayerName", "XXXXXX"};
};

} // namespace hd
