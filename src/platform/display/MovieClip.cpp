/*
 * Adds up frame time as a fraction of the present frame and steps on whenever a whole frame has
 * passed, setting the image's texture as it goes. Frame actions and completion listeners run in
 * the middle of this and may pause, move or destroy the clip.
 */
#include "platform/display/MovieClip.h"

#include "platform/core/Scheduler.h"

#include <stdexcept>

namespace hd {

MovieClip::MovieClip(std::vector<Texture> frames, double fps) : frames_(std::move(frames)), fps_(fps) {
    if (frames_.empty())
        throw std::invalid_argument("A clip needs at least one frame.");
    show(0);
    play();
}

void MovieClip::play() {
    if (ended_)
        setCurrentFrame(0);
    playing_ = true;
    scheduler().addEventListener(ENTER_FRAME, this, &MovieClip::advance);
}

void MovieClip::pause() {
    playing_ = false;
    scheduler().removeEventListener(ENTER_FRAME, this, &MovieClip::advance);
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

// Does not run the frame's action; that is left to playing.
void MovieClip::setCurrentFrame(int frame) {
    progress_ = 0;
    ended_ = false;
    show(std::clamp(frame, 0, numFrames() - 1));
}

void MovieClip::setFrameAction(int frame, std::function<void()> action) {
    if (action)
        actions_[frame] = std::move(action);
    else
        actions_.erase(frame);
}

void MovieClip::advance(Seconds passed) {
    if (!playing_)
        return;
    // Ten steps of 0.1 add up to slightly less than 1 in doubles; the tolerance still ends the
    // frame on the tenth.
    constexpr double ROUNDING = 1e-9;
    const Lifetime self = lifetime();
    progress_ += passed.count() * fps_;
    // After a long gap each frame is stepped through in turn, so no action is skipped. Life is
    // tested first, because the other operands are members of the clip.
    while (self.isAlive() && playing_ && progress_ >= 1 - ROUNDING) {
        progress_ -= 1;
        nextFrame();
    }
}

void MovieClip::nextFrame() {
    const bool atEnd = currentFrame_ == numFrames() - 1;
    const Lifetime self = lifetime();
    if (atEnd && !loop_) {
        // Pausing before COMPLETE is raised lets a listener call play() to start again.
        pause();
        ended_ = true;
    } else {
        show(atEnd ? 0 : currentFrame_ + 1);
        // A copy, because the action may replace itself.
        if (const auto found = actions_.find(currentFrame_); found != actions_.end())
            std::function<void()>{found->second}();
    }
    if (atEnd && self.isAlive())
        dispatchEvent(COMPLETE);
}

void MovieClip::show(int frame) {
    currentFrame_ = frame;
    setTexture(frames_[static_cast<std::size_t>(frame)]);
}

} // namespace hd
