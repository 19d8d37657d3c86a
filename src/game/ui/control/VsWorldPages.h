#pragma once

#include "platform/ui/ScrollContainer.h"

namespace hd {

class Label;
class RankTable;
class ShrinkBox;
class StatisticTable;
struct VsWorldData;

/// The three pages of the vs-world screen, side by side. Only code turns them.
class VsWorldPages final : public ScrollContainer {
public:
    enum Page { DESCRIPTION, STATISTICS, RANKING };

    VsWorldPages();

    void setPageSize(Size page);
    /// Fills the statistics and the ranking. What has yet to arrive is shown as a spinner while it is expected.
    void showResults(const VsWorldData& data, bool isRankingExpected = true);
    /// Scrolls the ranking to a player's row and selects it.
    void selectPlayer(const std::string& name);

private:
    ShrinkBox& addPage();

    std::vector<std::pair<Group*, ShrinkBox*>> pages_;
    Label& description_;
    StatisticTable& statistics_;
    RankTable& ranking_;
};

} // namespace hd
