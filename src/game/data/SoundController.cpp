#include "game/data/SoundController.h"

#include "event/ButtonActions.h"
#include "event/InitializationProgress.h"
#include "game/data/FigureType.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <array>

namespace hd {

namespace {

using Sound = SoundController;

constexpr std::array EFFECTS{Sound::MENU_BUTTON, Sound::FIGURE,   Sound::GAME_START,      Sound::GAME_END,
                             Sound::CLOCK,       Sound::THUNDER1, Sound::THUNDER2,        Sound::THUNDER3,
                             Sound::DOOR,        Sound::DROP,     FigureType::BOTTLE.name};
/// Kept decoded only while the start screen is shown.
constexpr std::array START_SCREEN_EFFECTS{Sound::THUNDER1, Sound::THUNDER2, Sound::THUNDER3, Sound::DOOR};
/// Kept decoded only from the way to the table until the start screen is shown again: the table is built or shown
/// behind the cover, and it lifts for a second before a game can begin, which is ample time to decode them. The clock
/// stays, as a round of the world may begin to count before its table is shown.
constexpr std::array TABLE_EFFECTS{Sound::FIGURE, Sound::GAME_START, Sound::GAME_END, Sound::DROP,
                                   FigureType::BOTTLE.name};
constexpr std::string_view INTRO_TRACK = "music_intro";
constexpr std::array<std::string_view, 2> GAME_TRACKS{"music_game_1", "music_game_2"};
constexpr double MUSIC_VOLUME = 0.6;
constexpr int LOOPS = 10;
constexpr int CLOCK_LOOPS = 100'000; // until it is stopped

std::filesystem::path fileOf(std::string_view name) {
    return runtime().contentDirectory() / "sound" / (std::string(name) + ".ogg");
}

} // namespace

// Not while the game starts, when the pictures are being read and decoded, but as soon as they are all in place and the
// cover begins to lift: a second later, when it has, a tap on the castle may want its sound.
SoundController::SoundController() {
    InitializationProgress::once(InitializationEvent::REMOVE_BLACK_LOCK, this, [this] {
        effectsWanted_ = true;
        keepDecoded();
    });
    // Once the cover is down: the mixer plays nothing while it decodes, so decoding beside the door's sound, which
    // the tap has just started, would hold up the frame.
    ButtonActions::addEventListener(ButtonActionEvents::ENTER_TO_GAME, this, [this] {
        InitializationProgress::once(InitializationEvent::SHOWED_BLACK_LOCK, this, [this] {
            tableAhead_ = true;
            keepDecoded();
        });
    });
}

void SoundController::keepDecoded() const {
    if (!effectsWanted_)
        return;
    for (const std::string_view name : EFFECTS) {
        const bool heard = std::ranges::count(START_SCREEN_EFFECTS, name) > 0 ? phase_ == Phase::Start
                           : std::ranges::count(TABLE_EFFECTS, name) > 0      ? tableAhead_
                                                                              : true;
        if (heard)
            audio().preload(fileOf(name));
        else
            audio().release(fileOf(name));
    }
}

std::optional<std::filesystem::path> SoundController::getSoundByName(std::string_view name) {
    return std::ranges::count(EFFECTS, name) > 0 ? std::optional(fileOf(name)) : std::nullopt;
}

void SoundController::playSound(std::string_view name, bool loop, Channel channel) {
    const auto file = getSoundByName(name);
    if (!soundEnabled() || !file)
        return;
    const int loops = channel == Channel::Clock ? CLOCK_LOOPS : LOOPS;
    audio().playEffect(*file, static_cast<int>(channel), loop ? loops : 1);
}

void SoundController::stopSound(Channel channel) {
    audio().stopEffect(static_cast<int>(channel));
}

void SoundController::enableSound(bool on) {
    instance().soundEnabled_ = on;
    for (const Channel channel : {Channel::Main, Channel::Clock, Channel::Buttons, Channel::Room})
        stopSound(channel);
}

void SoundController::playMusic(bool on) {
    instance().musicPlaying_ = on;
    if (on)
        instance().startTrack();
    else
        audio().stopMusic();
}

void SoundController::enableSoundAndMusic() {
    playMusic();
    enableSound();
    instance().dispatchEvent(SOUND_ENABLED);
}

void SoundController::disableSoundAndMusic() {
    stopMusic();
    disableSound();
    instance().dispatchEvent(SOUND_DISABLED);
}

void SoundController::setGamePhase(Phase phase) {
    instance().phase_ = phase;
    instance().tableAhead_ = phase == Phase::Game;
    instance().keepDecoded();
    if (musicPlaying())
        instance().startTrack();
}

void SoundController::startTrack() {
    const std::string_view track = phase_ == Phase::Start ? INTRO_TRACK : rng().pick(GAME_TRACKS);
    audio().playMusic(fileOf(track), MUSIC_VOLUME, *this, [this] { startTrack(); });
}

} // namespace hd
