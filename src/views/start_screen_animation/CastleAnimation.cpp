/*
 * Stacks the towers on the walls once both have arrived, then records their joint size, which
 * `Castle` uses for its layout and rise.
 */
#include "views/start_screen_animation/CastleAnimation.h"

#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"

namespace hd {
namespace {

constexpr CastlePiece::Picture HALVES[] = {{Assets::CASTLE_LAYER1, {570, 0}}, {Assets::CASTLE_LAYER2, {}}};
constexpr double OVERLAP = 72;

} // namespace

CastleAnimation::CastleAnimation() : CastlePiece(HALVES) {
    loadAt(InitializationEvent::LOAD_CASTLE);
}

void CastleAnimation::arrived(Image& image) {
    const Image& towers = *images().front();
    Image& walls = *images().back();
    // Runs for each half, in either order. The first to arrive stops here, so the pair counts as
    // one start-up step.
    if (!towers.texture() || !walls.texture())
        return;
    walls.setY(towers.height() - OVERLAP * baseScale());
    size_ = localBounds().size();
    CastlePiece::arrived(image);
    InitializationProgress::ghostStormCastleInit();
}

} // namespace hd
