#pragma once

#include "game/data/GameMode.h"
#include "game/ui/screens/generic/RecordsPage.h"

namespace hd {

/// The active profile's lifetime figures, for one mode at a time.
class StatisticsScreen final : public RecordsPage {
public:
    explicit StatisticsScreen(const ScreenRecords& records) : RecordsPage(records, "statistics.title") {}

private:
    void initializeScreen() override;
    void showGameModeStatistics(GameMode mode);

    Control* tabs_ = nullptr;
    Weak<Control> page_;
};

} // namespace hd
