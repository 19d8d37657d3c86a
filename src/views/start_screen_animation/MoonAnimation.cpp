/*
 * Carries a picture along an arc by one small angle per call, wrapping from the last angle back to
 * `RISING_ANGLE`.
 */
#include "views/start_screen_animation/MoonAnimation.h"

#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"

namespace hd {
namespace {

constexpr double FIRST_ANGLE = -2.3;
constexpr double RISING_ANGLE = -2.4;
constexpr double SETTING_ANGLE = -0.9;
constexpr double ANGLE_STEP = 0.002;

} // namespace

MoonAnimation::MoonAnimation() : angle_(FIRST_ANGLE) {
    setName("moon");
    setVisible(false);
    InitializationProgress::once(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION, this, &MoonAnimation::load);
}

void MoonAnimation::load() {
    Assets::getTexturFromAtlas(*this, Assets::MOON, [this](Texture texture) {
        setTexture(std::move(texture));
        alignPivot();
        InitializationProgress::secondStartScreenStepInitialization();
    });
}

void MoonAnimation::nextStep() {
    // The braces make `std::minmax` return copies; its two-argument form returns references.
    const auto [shorter, longer] = std::minmax({GameSettings::stageWidth(), GameSettings::stageHeight()});
    // At -2.4 x is about -0.24 of the longer side, at -0.9 about 1.12; at the top y is 0.1 of the
    // shorter.
    setPosition((std::cos(angle_) + 0.5) * longer, (std::sin(angle_) + 1.1) * shorter);
    setVisible(true);
    angle_ += ANGLE_STEP;
    if (angle_ >= SETTING_ANGLE)
        angle_ = RISING_ANGLE;
}

} // namespace hd
