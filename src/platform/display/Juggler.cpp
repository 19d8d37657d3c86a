/*
 * Keeps running tweens in a list, moves them on once a frame and turns delayed calls into marked
 * tweens that share the same path. A finished tween hands over to the next in its chain before its
 * completion callback runs. Tweens that have stopped leave the list only at the end of a frame,
 * after the loop that calls back.
 */
#include "platform/display/Juggler.h"

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"

namespace hd {

Tween& Juggler::tween(DisplayObject& target, Seconds duration) {
    return add(std::make_unique<Tween>(target, &target, duration));
}

Tween& Juggler::tween(const Owner& target, Seconds duration) {
    return add(std::make_unique<Tween>(target, nullptr, duration));
}

Tween& Juggler::delayCall(const Owner& owner, Seconds delay, std::function<void()> action) {
    Tween& call = tween(owner, delay).then(std::move(action));
    call.delayedCall_ = true;
    return call;
}

void Juggler::removeTweens(const Owner& target) {
    cancel(target, false);
}

void Juggler::removeDelayedCalls(const Owner& owner) {
    cancel(owner, true);
}

// Sees the running head of each chain, not the links that wait behind it.
bool Juggler::containsTweens(const Owner& target) const {
    return std::ranges::any_of(tweens_, [&](const auto& tween) {
        return tween->running() && !tween->delayedCall_ && tween->target_ == target.lifetime();
    });
}

void Juggler::advance(Seconds passed) {
    // By index, because callbacks add tweens; those are passed over below.
    for (std::size_t index = 0; index < tweens_.size(); ++index) {
        // The reference outlasts a growing list, since the list holds pointers and the tweens
        // themselves stay where they are.
        Tween& tween = *tweens_[index];
        if (!tween.running() || tween.addedAt_ == scheduler().now())
            continue;
        const std::optional<Seconds> overtime = tween.advance(passed);
        if (!overtime)
            continue;
        tween.retire();
        // The follower starts ahead by the time its predecessor left over, so a chain does not lag
        // by part of a frame at each link. Having been added now, it is first advanced in the next
        // frame.
        if (tween.next_)
            add(std::move(tween.next_)).time_ += *overtime;
        if (tween.onComplete_)
            tween.onComplete_();
    }

    // What a dropped callback holds may come back to the juggler when it is destroyed.
    for (auto& tween : tweens_) {
        if (!tween->running())
            scheduler().destroyLater(std::move(tween));
    }
    std::erase(tweens_, nullptr);
}

Tween& Juggler::add(std::unique_ptr<Tween> tween) {
    tween->addedAt_ = scheduler().now();
    return *tweens_.emplace_back(std::move(tween));
}

// Removes nothing from the list itself, so a callback may cancel while advance() is looping over
// it.
void Juggler::cancel(const Owner& target, bool delayedCalls) {
    for (const auto& first : tweens_) {
        for (Tween* link = first.get(); link; link = link->next_.get()) {
            if (link->target_ == target.lifetime() && link->delayedCall_ == delayedCalls)
                link->cancel();
        }
    }
}

} // namespace hd
