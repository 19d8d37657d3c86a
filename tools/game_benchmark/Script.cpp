/*
 * After each frame shown, runs the queued steps in order until one returns false, and looks at
 * that one again after the next frame. An emptied queue quits the runtime.
 */
#include "Script.h"

namespace hd {

Script::Script() {
    runtime().addEventListener(Runtime::FRAME_SHOWN, this, [this](const Runtime::FrameCost& frame) {
        frames_.push_back(frame);
        while (!steps_.empty() && steps_.front()())
            steps_.pop_front();
        if (steps_.empty())
            runtime().quit();
    });
}

Script& Script::until(std::function<bool()> condition) {
    steps_.push_back(std::move(condition));
    return *this;
}

Script& Script::act(std::function<void()> action) {
    return until([action = std::move(action)] { return action(), true; });
}

Script& Script::wait(Seconds time) {
    // The end is set at the first look, so the time counts from when the step's turn comes, not
    // from when the script was built.
    return until([time, end = std::optional<Seconds>()]() mutable {
        if (!end)
            end = scheduler().now() + time;
        return scheduler().now() >= *end;
    });
}

Script& Script::startRecording() {
    return act([this] { frames_.clear(); });
}

Script& Script::report(std::function<void(const Frames&)> use) {
    return act([this, use = std::move(use)] { use(frames_); });
}

} // namespace hd
