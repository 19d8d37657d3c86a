#pragma once

#include "game/ui/renderers/AchievementItemRenderer.h"
#include "game/ui/screens/generic/RecordsPage.h"

namespace hd {

class List;

/// The active profile's achievements by name, the unlocked ones first.
class AchivementsScreen final : public RecordsPage {
public:
    explicit AchivementsScreen(const ScreenRecords& records);

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onBackClick() override;

    std::vector<AchievementItem> items_;
    List& list_;
};

} // namespace hd
