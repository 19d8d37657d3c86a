/*
 * Flickers two pictures by nudging the alpha of each on its own.
 */
#include "views/start_screen_animation/LantersAnimation.h"

#include "event/InitializationEvent.h"
#include "game/data/Assets.h"
#include "platform/core/Random.h"

namespace hd {
namespace {

constexpr CastlePiece::Picture LANTERNS[] = {{Assets::LANTER_LEFT, {492, 813}}, {Assets::LANTER_RIGHT, {1108, 835}}};
constexpr double FLICKER = 0.3;
constexpr double DIMMEST = 0.2;

} // namespace

LantersAnimation::LantersAnimation() : CastlePiece(LANTERNS) {
    setAlpha(0.5);
    loadAt(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION);
}

void LantersAnimation::showLight() {
    // Steps add up from frame to frame. An alpha of 0.4 with a step of -0.3 would give 0.1, which
    // `DIMMEST` raises to 0.2.
    for (Image* lantern : images())
        lantern->setAlpha(std::max(DIMMEST, lantern->alpha() + rng().between(-FLICKER, FLICKER)));
}

} // namespace hd
