/*
 * Lets the lights pulse together by changing the alpha of their common parent. nextStep counts out
 * the pause and starts the tween, and the tween's end sets the next pause.
 */
#include "views/start_screen_animation/GreenLightsAnimation.h"

#include "event/InitializationEvent.h"
#include "game/data/Assets.h"
#include "platform/display/Juggler.h"
#include "views/start_screen_animation/StartScreenCues.h"

namespace hd {
namespace {

constexpr CastlePiece::Picture LIGHTS[] = {
    {Assets::CHIMNEY_LIGHT, {1216, 30}}, {Assets::DOOE_LIGHT, {829, 636}}, {Assets::VS_WORLD_LIGHT, {700, 130}}};
constexpr Seconds SWELL_TIME = 3s;
constexpr int PAUSE_FRAMES = 10;

} // namespace

GreenLightsAnimation::GreenLightsAnimation() : CastlePiece(LIGHTS) {
    loadAt(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION);
    setDefaultState(!isNewcomer());
}

void GreenLightsAnimation::setDefaultState(bool allLights) {
    // A pulse still running would otherwise raise the alpha again and reset the count when it
    // ends.
    juggler().removeTweens(*this);
    setAlpha(0);
    framesToPulse_ = PAUSE_FRAMES;
    for (Image* light : images())
        light->setVisible(allLights || light->name() == Assets::DOOE_LIGHT);
}

void GreenLightsAnimation::nextStep() {
    // A count of 0 means that a pulse is running, so the call does nothing. From 10, the tenth
    // call starts the pulse.
    if (framesToPulse_ == 0 || --framesToPulse_ > 0)
        return;
    juggler().tween(*this, SWELL_TIME).to(Prop::alpha, 1).repeat(2).reverse().then([this] {
        framesToPulse_ = PAUSE_FRAMES;
    });
}

} // namespace hd
