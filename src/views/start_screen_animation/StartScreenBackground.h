#pragma once

#include "platform/display/Sprite.h"

namespace hd {

class BgSky;
class GhostBooAnimation;
class MoonAnimation;

/// The night sky behind the castle: drifting clouds that rise with it and, once they have, the moon and the storm.
class StartScreenBackground final : public Sprite {
public:
    /// `castleSize` tells the size of the castle's picture, once that has arrived; `signAreas` where the entries' signs
    /// stand on the stage.
    StartScreenBackground(std::function<Size()> castleSize, std::function<std::vector<Rect>()> signAreas);

    void onEnterFrame();
    /// Lets go of the clouds' pictures.
    void removeSky();
    /// Brings back whatever was let go of, with the clouds fully risen.
    void updateShow();

private:
    std::array<BgSky*, 3> layers() const { return {&farClouds_, &nearClouds_, &frontClouds_}; }
    void rise();
    void setRise(double share);

    std::function<Size()> castleSize_;
    BgSky& farClouds_;
    MoonAnimation& moon_;
    BgSky& nearClouds_;
    BgSky& frontClouds_;
    GhostBooAnimation& storm_;
    double rise_ = 0; ///< the share of the way up
    bool risen_ = false;
};

} // namespace hd
