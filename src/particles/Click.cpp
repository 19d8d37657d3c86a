/*
 * Takes a burst from ClickParticles, hands it to the GPU container, places its emitter and starts
 * it.
 */
#include "particles/Click.h"

#include "game/GlobalVars.h"
#include "particles/ClickParticles.h"
#include "platform/display/Stage.h"

namespace hd {

ParticleSystem& Click::click(const DisplayObject& target, Preset preset, Seconds duration) {
    ParticleSystem& burst = globalVars().gpuContainer->addChild(ClickParticles::instance().build(preset));
    // For the loader the stage's middle is read as a point in the target's own coordinates, so the
    // target's size plays no part.
    burst.setEmitter(preset == Preset::Loader ? target.localToGlobal(Rect::of(Stage::instance().stageSize()).center())
                                              : target.globalBounds().center());
    burst.once(ParticleSystem::COMPLETE, &burst, [&burst] { burst.removeFromParent(); });
    burst.start(duration);
    return burst;
}

} // namespace hd
