#pragma once

#include "platform/runtime/Runtime.h"

#include <deque>
#include <functional>
#include <vector>

namespace hd {

/// Drives the real frame loop through a list of steps, one look after every frame shown, and quits after the last.
class Script final : public Owner {
public:
    using Frames = std::vector<Runtime::FrameCost>;

    Script();

    Script& act(std::function<void()> action);
    Script& until(std::function<bool()> condition);
    Script& wait(Seconds time);
    /// Hands over the frames shown since `startRecording`.
    Script& startRecording();
    Script& report(std::function<void(const Frames&)> use);

private:
    std::deque<std::function<bool()>> steps_;
    Frames frames_;
};

} // namespace hd
