/*
 * Draws one of two pictures to match the live sound state; a touch flips that state and records it
 * in the active profile's settings. The switch keeps no flag of its own: `isOn` asks
 * `SoundController` each time, so drawing and touching go by the same answer.
 */
#include "views/game_view/SoundSwitch.h"

#include "game/data/Assets.h"
#include "game/data/SoundController.h"
#include "game/utils/ProfileUtil.h"
#include "particles/Click.h"

namespace hd {

SoundSwitch::SoundSwitch(double side, Switched switched) : ImageButton({}, side), switched_(switched) {
    const Assets::Name on = switched.music ? "music_icon_on" : Assets::SOUND_ICON_ON;
    const Assets::Name off = switched.music ? "music_icon_off" : Assets::SOUND_ICON_OFF;
    // Each picture arrives on its own, and `onTouch` ignores touches until both are here.
    Assets::getTexturFromAtlas(*this, on, [this](Texture picture) { onPicture_ = std::move(picture); });
    Assets::getTexturFromAtlas(*this, off, [this](Texture picture) { offPicture_ = std::move(picture); });
    addEventListener(TOUCH, this, &SoundSwitch::onTouch);
}

bool SoundSwitch::isOn() const {
    return (switched_.effects && SoundController::soundEnabled()) ||
           (switched_.music && SoundController::musicPlaying());
}

void SoundSwitch::drawContent(RenderBatch& batch) {
    // A profile or another switch may change the sound at any time, and without notice.
    if (const Texture& picture = isOn() ? onPicture_ : offPicture_; picture != texture())
        setTexture(picture);
    ImageButton::drawContent(batch);
}

void SoundSwitch::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Began || !onPicture_ || !offPicture_)
        return;
    SoundController::playButtonSound();
    Click::click(*this);

    // Worked out before a setter runs. With effects on and music off, the double switch counts as
    // on, so the first touch turns both off and the next turns both on.
    const bool on = !isOn();
    if (switched_.effects && switched_.music)
        on ? SoundController::enableSoundAndMusic() : SoundController::disableSoundAndMusic();
    else if (switched_.music)
        SoundController::playMusic(on);
    else
        SoundController::enableSound(on);

    Value settings = ProfileUtil::getActiveProfileSettings();
    if (switched_.effects)
        settings.set("isSoundsEnabled", on);
    if (switched_.music)
        settings.set("isMusicEnabled", on);
}

} // namespace hd
