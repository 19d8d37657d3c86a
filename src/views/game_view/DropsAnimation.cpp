/*
 * Counts display frames for each drip and plays its clip when its period is up. The drips count
 * separately, and their differing periods keep them from falling in step.
 */
#include "views/game_view/DropsAnimation.h"

#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"

namespace hd {

namespace {

struct DripPlan {
    std::string_view frames;
    double fps;
    Point topLeft; ///< in design units from the middle of the room
    int period;    ///< in frames of the display
};

constexpr DripPlan DRIPS[] = {
    {Assets::DROPS_1, 24, {580, 177}, 250},
    {Assets::DROPS_1, 24, {496, 266}, 430},
    {Assets::DROPS_3, 20, {546, 344}, 600},
};
constexpr int SPLASH_FRAME = 13;

} // namespace

DropsAnimation::DropsAnimation() {
    for (const DripPlan& plan : DRIPS) {
        auto& clip = add<MovieClip>(Assets::getReturnTexturesFromAtlas(plan.frames), plan.fps);
        clip.setLoop(false);
        clip.setPosition(plan.topLeft * baseScale());
        // The sound setting is read once, at construction. A later change neither adds nor removes
        // the splash here.
        if (SoundController::soundEnabled())
            clip.setFrameAction(SPLASH_FRAME, [this] { splash(); });
        drips_.push_back({clip, plan.period});
    }
}

void DropsAnimation::nextStep() {
    for (Drip& drip : drips_) {
        // With a period of 250, calls 1 to 249 only count; the 250th clears the counter and starts
        // the clip.
        if (++drip.counter < drip.period)
            continue;
        drip.counter = 0;
        drip.clip.stop();
        drip.clip.play();
    }
}

void DropsAnimation::splash() const {
    if (shown())
        SoundController::playSound(SoundController::DROP, false, SoundController::Channel::Room);
}

} // namespace hd
