#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Owner.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hd {

/// The open sound device, with the decoded effects and the music that is being streamed. Private to Audio.
class Mixer : public Owner {
public:
    /// Throws std::runtime_error when there is no sound device.
    explicit Mixer(int channels);
    ~Mixer() override;

    void preload(const std::filesystem::path& file);
    void release(const std::filesystem::path& file);
    void playEffect(const std::filesystem::path& file, int channel, int times);
    void stopEffect(int channel);
    bool playing(const std::filesystem::path& file) const;
    /// Frees the released effects that have stopped.
    void update();

    void playMusic(const std::filesystem::path& file, double volume);
    void stopMusic();
    bool musicHasEnded() const;

private:
    using Effect = Handle<Mix_Chunk, Mix_FreeChunk>;
    using Music = Handle<Mix_Music, Mix_FreeMusic>;
    struct OpenedMusic {
        Music music;
        std::string error;
    };

    /// An effect asked for while it was still being decoded ahead.
    struct Waiting {
        std::filesystem::path file;
        int times = 1;
    };

    static Effect decode(const std::filesystem::path& file);
    static OpenedMusic open(const std::filesystem::path& file);
    static bool playing(const Effect& effect);
    void arrived(const std::filesystem::path& file, Effect effect);

    std::map<std::filesystem::path, Effect> effects_;
    std::set<std::filesystem::path> preloading_;
    std::map<int, Waiting> waiting_; ///< by channel
    std::vector<Effect> ending_;     ///< released while they played
    Music music_;
    int musicAsked_ = 0; ///< counts the tracks asked for, so that only the latest one plays once it is open
};

} // namespace hd
