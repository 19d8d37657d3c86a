#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace hd {

/// Plays the named effects on four channels, and the music of the castle or the table. Both start switched off.
class SoundController final : public EventDispatcher, public Instance<SoundController> {
public:
    /// Raised when effects and music are switched together.
    static constexpr Event<> SOUND_ENABLED{"soundEnabled"};
    static constexpr Event<> SOUND_DISABLED{"soundDisabled"};

    static constexpr std::string_view MENU_BUTTON = "menu_button";
    static constexpr std::string_view FIGURE = "figure";
    static constexpr std::string_view GAME_START = "start";
    static constexpr std::string_view GAME_END = "end";
    static constexpr std::string_view CLOCK = "clock";
    static constexpr std::string_view THUNDER1 = "thunder_1";
    static constexpr std::string_view THUNDER2 = "thunder_2";
    static constexpr std::string_view THUNDER3 = "thunder_3";
    static constexpr std::string_view DOOR = "door";
    static constexpr std::string_view DROP = "drop";

    /// A new effect cuts the one that plays on its channel.
    enum class Channel { Main = 1, Clock = 2, Buttons = 3, Room = 4 };
    enum class Phase { Start, Game };

    SoundController();

    /// Does nothing for a name without a sound, such as that of any figure but the bottle.
    static void playSound(std::string_view name, bool loop = false, Channel channel = Channel::Main);
    static void playButtonSound() { playSound(MENU_BUTTON, false, Channel::Buttons); }
    static void stopSound(Channel channel = Channel::Main);
    static std::optional<std::filesystem::path> getSoundByName(std::string_view name);

    static bool soundEnabled() { return instance().soundEnabled_; }
    static void enableSound(bool on = true);
    static void disableSound() { enableSound(false); }

    static bool musicPlaying() { return instance().musicPlaying_; }
    static void playMusic(bool on = true);
    static void stopMusic() { playMusic(false); }

    static void enableSoundAndMusic();
    static void disableSoundAndMusic();

    static Phase gamePhase() { return instance().phase_; }
    /// Starts a new track if the music is on, also when the phase stays the same.
    static void setGamePhase(Phase phase);

private:
    void startTrack();
    /// Decodes each effect ahead that may soon be heard, and frees the others.
    void keepDecoded() const;

    bool effectsWanted_ = false; ///< the cover has lifted
    bool soundEnabled_ = false;
    bool musicPlaying_ = false;
    Phase phase_ = Phase::Start;
    bool tableAhead_ = false; ///< the table is shown, or on its way
};

} // namespace hd
