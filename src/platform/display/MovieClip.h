#pragma once

#include "platform/display/Image.h"

#include <functional>
#include <map>
#include <vector>

namespace hd {

/// An image that runs through its frames on the frame clock, on the stage or off it. It begins playing and looping.
class MovieClip : public Image {
public:
    /// Raised each time the last frame has had its time. A clip that does not loop then rests on that frame.
    static constexpr Event<> COMPLETE{"complete"};

    /// Throws std::invalid_argument without frames.
    explicit MovieClip(std::vector<Texture> frames, double fps = 12);

    /// Goes on from the present frame; a clip that has run to its end begins again.
    void play();
    void pause();
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return playing_; }

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    double fps() const { return fps_; }

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame);

    /// Calls `action` whenever playing arrives at a frame (counted from 0); an empty action removes the call.
    void setFrameAction(int frame, std::function<void()> action);

private:
    void advance(Seconds passed);
    void nextFrame();
    void show(int frame);

    std::vector<Texture> frames_;
    std::map<int, std::function<void()>> actions_;
    double fps_;
    double progress_ = 0; ///< through the present frame, from 0 to 1
    int currentFrame_ = 0;
    bool loop_ = true;
    bool playing_ = false;
    bool ended_ = false;
};

} // namespace hd
