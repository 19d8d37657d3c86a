#include "platform/audio/Mixer.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <mutex>
#include <stdexcept>

namespace hd {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 512; // 11.6 ms

// The mixer's decoders set up shared conversion state on their first use, and two at once can leave a mono file
// undecodable ("Unrecognized audio format"). So files are opened one at a time.
std::mutex opening;

void reportFailure(const std::filesystem::path& file) {
    logWarning("Cannot play {}: {}", file.string(), Mix_GetError());
}

// Without a sound card ALSA would print eight lines of its own; SDL's error says enough.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

Mixer::Mixer(int channels) {
    snd_lib_error_set_handler(ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    // Now, so that two workers do not both try to.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(channels);
}

Mixer::~Mixer() {
    scheduler().waitForWorkers();
    music_.reset();
    effects_.clear();
    ending_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::preload(const std::filesystem::path& file) {
    if (effects_.contains(file) || !preloading_.insert(file).second)
        return;
    scheduler().inBackground(
        *this, [file] { return decode(file); }, [this, file](Effect effect) { arrived(file, std::move(effect)); });
}

void Mixer::arrived(const std::filesystem::path& file, Effect effect) {
    for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
        if (waiting->second.file == file && effect)
            Mix_PlayChannel(waiting->first, effect.get(), std::max(waiting->second.times, 1) - 1);
        waiting = waiting->second.file == file ? waiting_.erase(waiting) : std::next(waiting);
    }
    if (preloading_.erase(file) > 0)
        effects_.try_emplace(file, std::move(effect));
    else if (effect && playing(effect))
        ending_.push_back(std::move(effect));
}

void Mixer::release(const std::filesystem::path& file) {
    preloading_.erase(file);
    const auto kept = effects_.find(file);
    if (kept == effects_.end())
        return;
    // Freeing it would cut it off.
    if (playing(kept->second))
        ending_.push_back(std::move(kept->second));
    effects_.erase(kept);
}

void Mixer::update() {
    std::erase_if(ending_, [](const Effect& effect) { return !playing(effect); });
}

bool Mixer::playing(const Effect& effect) {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == effect.get())
            return true;
    }
    return false;
}

void Mixer::playEffect(const std::filesystem::path& file, int channel, int times) {
    stopEffect(channel);
    // Decoding it once more here would hold up the frame, the longer as the worker's decoding keeps the decoders.
    if (!effects_.contains(file) && preloading_.contains(file)) {
        waiting_[channel] = {file, times};
        return;
    }
    if (!effects_.contains(file))
        effects_[file] = decode(file);
    if (const Effect& effect = effects_[file])
        Mix_PlayChannel(channel, effect.get(), std::max(times, 1) - 1);
}

void Mixer::stopEffect(int channel) {
    waiting_.erase(channel);
    Mix_HaltChannel(channel);
}

bool Mixer::playing(const std::filesystem::path& file) const {
    const auto kept = effects_.find(file);
    return kept != effects_.end() && playing(kept->second);
}

// Opening reads the beginning of the file, and waits while an effect is being decoded: so on a worker, as a frame
// would wait for it.
void Mixer::playMusic(const std::filesystem::path& file, double volume) {
    music_.reset();
    scheduler().inBackground(
        *this, [file] { return open(file); },
        [this, file, volume, asked = ++musicAsked_](OpenedMusic opened) {
            if (asked != musicAsked_)
                return;
            music_ = std::move(opened.music);
            Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
            if (!music_ || Mix_PlayMusic(music_.get(), 1) != 0) {
                logWarning("Cannot play {}: {}", file.string(), music_ ? Mix_GetError() : opened.error);
                music_.reset();
            }
        });
}

Mixer::OpenedMusic Mixer::open(const std::filesystem::path& file) {
    OpenedMusic opened;
    {
        const std::lock_guard lock(opening);
        opened.music.reset(Mix_LoadMUS(file.c_str()));
    }
    if (!opened.music)
        opened.error = Mix_GetError();
    // SDL keeps its errors for each thread, and frees them only with threads of its own.
    SDL_TLSCleanup();
    return opened;
}

void Mixer::stopMusic() {
    ++musicAsked_;
    music_.reset();
}

bool Mixer::musicHasEnded() const {
    return music_ && !Mix_PlayingMusic();
}

Mixer::Effect Mixer::decode(const std::filesystem::path& file) {
    const std::lock_guard lock(opening);
    Effect effect(Mix_LoadWAV(file.c_str()));
    if (!effect)
        reportFailure(file);
    return effect;
}

} // namespace hd
