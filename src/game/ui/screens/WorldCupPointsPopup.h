#pragma once

#include "game/ui/screens/generic/WorldCupBanner.h"
#include "platform/core/Codecs.h"

namespace hd {

/// Tells the player their score in the running event, after a game that counts for it.
class WorldCupPointsPopup final : public WorldCupBanner {
public:
    explicit WorldCupPointsPopup(double points) : WorldCupBanner(GAP), points_(points) {}

private:
    static constexpr double GAP = 0.05;
    /// The band lies over the vs-world screen's title and countdown, which must not show through its own.
    static constexpr double VEIL_ALPHA = 1;

    void initializeScreen() override {
        minHolesCnt = maxHolesCnt = 0;
        background.setAlpha(VEIL_ALPHA);
        headerWC.setText(localize("world_cup_score"));
        subtitle.setText(formatNumber(points_));
    }

    const double points_;
};

} // namespace hd
