#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace hd {

class Mixer;

/// Plays Ogg files: effects on numbered channels, and one piece of music. Without a sound device it stays silent,
/// and music never ends. A file that cannot be played is logged.
class Audio : public EventDispatcher, public Instance<Audio> {
public:
    /// Channels are numbered from 0.
    static constexpr int CHANNELS = 8;

    struct Playback {
        std::filesystem::path file;
        int channel = 0;
        int times = 1;
    };
    static constexpr Event<Playback> EFFECT_STARTED{"effectStarted"};

    enum class Output { Device, Silent };
    explicit Audio(Output output);
    ~Audio() override;

    /// Decodes an effect on a worker, so that its first playing does not have to.
    void preload(const std::filesystem::path& file);
    /// Frees a decoded effect, once it has stopped if it plays. The next playing decodes it again.
    void release(const std::filesystem::path& file);
    /// Cuts what plays on the channel and plays the file `times` in a row.
    void playEffect(const std::filesystem::path& file, int channel, int times = 1);
    void stopEffect(int channel);
    /// Whether the effect is being heard now on some channel.
    bool playing(const std::filesystem::path& file) const;

    /// Plays a piece once in place of the one before, at a volume from 0 to 1. `onEnd` is called only when the piece
    /// runs to its end.
    void playMusic(const std::filesystem::path& file, double volume, const Owner& owner, std::function<void()> onEnd);
    void stopMusic();
    /// Empty when no music plays.
    const std::filesystem::path& music() const { return music_; }

    /// For the runtime, once in every frame.
    void update();
    /// Behaves as though the music had run to its end.
    void finishMusic();

private:
    std::unique_ptr<Mixer> mixer_;
    std::array<std::optional<Playback>, CHANNELS> effects_;
    std::filesystem::path music_;
    std::function<void()> onMusicEnd_;
};

inline Audio& audio() {
    return Audio::instance();
}

} // namespace hd
