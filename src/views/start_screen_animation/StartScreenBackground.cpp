/*
 * Stacks three cloud layers with a moon and a storm, and moves them from frame to frame. The
 * clouds drift from the start, while the moon and storm wait for `risen_`, which is set when the
 * rising tween ends. All placing goes through `setRise`, which keeps the share reached in `rise_`.
 */
#include "views/start_screen_animation/StartScreenBackground.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "platform/display/Juggler.h"
#include "views/start_screen_animation/BgSky.h"
#include "views/start_screen_animation/GhostBooAnimation.h"
#include "views/start_screen_animation/MoonAnimation.h"

namespace hd {
namespace {

constexpr Seconds RISE_TIME = 3s;
/// The clouds rise less than the castle does, which makes them seem further away.
constexpr double SHARE_OF_CASTLE_HEIGHT = 0.85;

} // namespace

// `castleSize_` is declared before `storm_`, so it is already set when the storm takes its copy.
StartScreenBackground::StartScreenBackground(std::function<Size()> castleSize,
                                             std::function<std::vector<Rect>()> signAreas)
    : castleSize_(std::move(castleSize)), farClouds_(add<BgSky>(Assets::BACK_CLOUDS_2, BgSky::Depth::Back)),
      moon_(add<MoonAnimation>()), nearClouds_(add<BgSky>(Assets::BACK_CLOUDS_1, BgSky::Depth::Back)),
      frontClouds_(add<BgSky>(Assets::FRONT_CLOUDS, BgSky::Depth::Front)),
      storm_(add<GhostBooAnimation>(castleSize_, std::move(signAreas))) {
    InitializationProgress::once(InitializationEvent::START_MOVE_UP, this, &StartScreenBackground::rise);
    // Placing again with the stored share keeps the clouds right after a layout change, even
    // halfway up.
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, [this] { setRise(rise_); });
}

void StartScreenBackground::onEnterFrame() {
    for (BgSky* layer : layers())
        layer->tween();
    if (risen_) {
        storm_.nextStep();
        moon_.nextStep();
    }
}

void StartScreenBackground::removeSky() {
    for (BgSky* layer : layers())
        layer->removeSky();
}

void StartScreenBackground::updateShow() {
    for (BgSky* layer : layers())
        layer->update();
    setRise(1);
}

void StartScreenBackground::rise() {
    juggler().tween(*this, RISE_TIME).value(0, 1, [this](double share) { setRise(share); }).then([this] {
        risen_ = true;
        frontClouds_.fadeIn();
    });
}

// With a castle 1000 high and a share of 0.5, the layers are placed at 425.
void StartScreenBackground::setRise(double share) {
    rise_ = share;
    for (BgSky* layer : layers())
        layer->place(share * SHARE_OF_CASTLE_HEIGHT * castleSize_().height);
}

} // namespace hd
