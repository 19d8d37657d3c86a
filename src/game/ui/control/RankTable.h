#pragma once

#include "game/ui/screens/data/RankData.h"
#include "platform/ui/List.h"

namespace hd {

/// A ranking under its three column titles. Give it a width, and a height or a maximum height: the rows scroll.
class RankTable final : public Control {
public:
    RankTable();

    const std::vector<RankData>& ranks() const { return ranks_; }
    void setRanks(std::vector<RankData> ranks);
    /// For selecting a row and scrolling to it.
    List& list() { return list_; }

private:
    Size measure() override;
    void draw() override;

    std::vector<RankData> ranks_;
    Control& titles_;
    List& list_;
};

} // namespace hd
