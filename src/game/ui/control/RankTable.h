#pragma once

#include "game/ui/control/TitledList.h"
#include "game/ui/screens/data/RankData.h"

namespace hd {

/// A ranking under its three column titles.
class RankTable final : public TitledList {
public:
    explicit RankTable(std::string_view scoreTitleKey = "multiplayer.score");

    const std::vector<RankData>& ranks() const { return ranks_; }
    void setRanks(std::vector<RankData> ranks);

private:
    std::vector<RankData> ranks_;
};

} // namespace hd
