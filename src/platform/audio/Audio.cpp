/*
 * Passes requests on to the Mixer, or does without it: when the output is silent or the device
 * does not open, mixer_ stays null, while the records are still kept and EFFECT_STARTED is still
 * sent. The end of the music is found by polling in update(), which leads through finishMusic() to
 * the caller's onEnd.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace hd {

Audio::Audio(Output output) {
    if (output == Output::Silent)
        return;
    try {
        mixer_ = std::make_unique<Mixer>(CHANNELS);
    } catch (const std::runtime_error& error) {
        logDebug("Playing without sound: {}", error.what());
    }
}

// Defined here because unique_ptr needs the complete Mixer to delete it, and the header only
// declares that class.
Audio::~Audio() = default;

void Audio::preload(const std::filesystem::path& file) {
    if (mixer_)
        mixer_->preload(file);
}

void Audio::release(const std::filesystem::path& file) {
    if (mixer_)
        mixer_->release(file);
}

void Audio::playEffect(const std::filesystem::path& file, int channel, int times) {
    const Playback playback{file, channel, times};
    // at() throws for a channel outside 0 to 7, before the mixer or a listener hears of it.
    effects_.at(static_cast<std::size_t>(channel)) = playback;
    if (mixer_)
        mixer_->playEffect(file, channel, times);
    dispatchEvent(EFFECT_STARTED, playback);
}

void Audio::stopEffect(int channel) {
    effects_.at(static_cast<std::size_t>(channel)).reset();
    if (mixer_)
        mixer_->stopEffect(channel);
}

bool Audio::playing(const std::filesystem::path& file) const {
    return mixer_ && mixer_->playing(file);
}

void Audio::playMusic(const std::filesystem::path& file, double volume, const Owner& owner,
                      std::function<void()> onEnd) {
    music_ = file;
    onMusicEnd_ = nullptr;
    if (onEnd)
        onMusicEnd_ = owner.guard(std::move(onEnd));
    if (mixer_)
        mixer_->playMusic(music_, volume);
}

void Audio::stopMusic() {
    music_.clear();
    onMusicEnd_ = nullptr;
    if (mixer_)
        mixer_->stopMusic();
}

void Audio::update() {
    if (!mixer_)
        return;
    mixer_->update();
    if (mixer_->musicHasEnded())
        finishMusic();
}

void Audio::finishMusic() {
    // Moved out first, because stopMusic() clears the member, and called last, so that a callback
    // may start the next piece without having it stopped here.
    const std::function<void()> onEnd = std::move(onMusicEnd_);
    stopMusic();
    if (onEnd)
        onEnd();
}

} // namespace hd
