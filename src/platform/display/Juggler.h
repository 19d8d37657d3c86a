#pragma once

#include "platform/core/Instance.h"
#include "platform/display/Tween.h"

namespace hd {

/// Runs tweens and delayed calls on the frame clock, which stands still in the background. What is added during a
/// frame begins with the next.
class Juggler : public Instance<Juggler> {
public:
    Tween& tween(DisplayObject& target, Seconds duration);
    /// For Tween::value() on behalf of something that is not displayed.
    Tween& tween(const Owner& target, Seconds duration);
    /// The call dies with `owner`. The result can be cancelled like any tween.
    Tween& delayCall(const Owner& owner, Seconds delay, std::function<void()> action);

    /// Cancels the target's tweens, also those waiting in a chain, but not its delayed calls.
    void removeTweens(const Owner& target);
    void removeDelayedCalls(const Owner& owner);
    bool containsTweens(const Owner& target) const;

    /// For the runtime, once in every frame.
    void advance(Seconds passed);

private:
    Tween& add(std::unique_ptr<Tween> tween);
    void cancel(const Owner& target, bool delayedCalls);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

inline Juggler& juggler() {
    return Juggler::instance();
}

} // namespace hd
