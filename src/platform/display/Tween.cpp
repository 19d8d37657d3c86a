/*
 * Moves properties or free values from a start to an end over time. The builder methods collect
 * tracks and settings; advance() then adds the time passed, turns it into a ratio within the
 * current pass, and applyAt() eases it and sets every track. Time starts below zero by the length
 * of the delay, and start() reads the starting values once that has run out. A tween acts only
 * while it, its target and its owner, if it has one, are alive.
 */
#include "platform/display/Tween.h"

#include "platform/display/DisplayObject.h"

#include <stdexcept>

namespace hd {
namespace {

struct Accessor {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

/// In the order of Prop.
constexpr std::array<Accessor, 9> ACCESSORS{{
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayObject::scaleX, &DisplayObject::setScale},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
    {&DisplayObject::width, &DisplayObject::setWidth},
    {&DisplayObject::height, &DisplayObject::setHeight},
}};

const Accessor& accessorOf(Prop property) {
    return ACCESSORS[static_cast<std::size_t>(property)];
}

/// Thirty sixtieths of a second have to make half a second.
constexpr Seconds ROUNDING{1e-9};

} // namespace

// A negative duration counts as zero. `object` may be null, and then only value() can add tracks.
Tween::Tween(const Owner& target, DisplayObject* object, Seconds duration)
    : target_(target.lifetime()), object_(object), duration_(std::max(duration, Seconds::zero())) {}

Tween& Tween::to(Prop property, double value) {
    if (!object_)
        throw std::logic_error("Only a display object has properties to tween.");
    // Two tracks let each side start from its own value: from 1 by 2 towards 3, a linear tween is
    // at 2 by 2.5 halfway.
    if (property == Prop::scale)
        return to(Prop::scaleX, value).to(Prop::scaleY, value);
    tracks_.push_back({.property = property, .to = value});
    return *this;
}

Tween& Tween::moveTo(Point position) {
    return to(Prop::x, position.x).to(Prop::y, position.y);
}

Tween& Tween::value(double from, double to, std::function<void(double)> apply) {
    tracks_.push_back({std::nullopt, from, to, std::move(apply)});
    return *this;
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(Seconds delay) {
    // A delay of half a second sets the clock to -0.5. This replaces the time, so it belongs
    // before the first advance().
    time_ = -std::max(delay, Seconds::zero());
    return *this;
}

Tween& Tween::repeat(int passes) {
    passes_ = passes;
    return *this;
}

Tween& Tween::reverse() {
    reverse_ = true;
    return *this;
}

Tween& Tween::ownedBy(const Owner& owner) {
    owner_ = owner.lifetime();
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> action) {
    onUpdate_ = std::move(action);
    return *this;
}

Tween& Tween::then(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

Tween& Tween::chain(Seconds duration) {
    Tween& next = append(std::make_unique<Tween>(*this, object_, duration));
    // The constructor took this tween as the target; the follower has to depend on the object's
    // lifetime instead.
    next.target_ = target_;
    return next;
}

Tween& Tween::chain(DisplayObject& target, Seconds duration) {
    return append(std::make_unique<Tween>(target, &target, duration));
}

Tween& Tween::append(std::unique_ptr<Tween> next) {
    // The owner is copied now, so ownedBy() reaches the followers only when called before chain().
    // A second chain() on the same tween replaces the first follower.
    next->owner_ = owner_;
    next_ = std::move(next);
    return *next_;
}

void Tween::cancel() {
    retire();
    // Passes down the chain, so that no follower is left to run.
    if (next_)
        next_->cancel();
}

bool Tween::running() const {
    return isAlive() && target_.isAlive() && (!owner_ || owner_->isAlive());
}

std::optional<Seconds> Tween::advance(Seconds passed) {
    time_ += passed;
    if (time_ < -ROUNDING)
        return std::nullopt;
    if (!started_)
        start();

    // An endless tween of no length completes at once, which also keeps the division by the
    // duration below from meeting zero.
    const bool endless = passes_ == FOREVER && duration_ > Seconds::zero();
    const int passes = std::max(passes_, 1);
    const Seconds overtime = time_ - duration_ * passes;
    const bool complete = !endless && overtime >= -ROUNDING;
    // With a duration of 0.5 and two passes, a time of 0.75 gives progress 1.5, pass 1 and ratio
    // 0.5. On completion progress is 2 but the pass stays 1, so the ratio is exactly 1, or 0 if
    // that pass runs backwards.
    const double progress = complete ? passes : std::max(time_ / duration_, 0.0);
    const double pass = complete ? passes - 1 : std::floor(progress);
    const bool backwards = reverse_ && std::fmod(pass, 2) == 1;
    applyAt(backwards ? 1 - (progress - pass) : progress - pass);
    // Returns the time left over past the end. running() is asked again because a handler may have
    // cancelled the tween in applyAt().
    return complete && running() ? std::optional(overtime) : std::nullopt;
}

void Tween::start() {
    started_ = true;
    for (Track& track : tracks_) {
        // Tracks added by value() have no property and keep the start they were given.
        if (track.property && running())
            track.from = (object_->*accessorOf(*track.property).get)();
    }
}

// Any of the calls may cancel the tween or destroy its target.
void Tween::applyAt(double ratio) {
    const double share = eased(ease_, ratio);
    for (const Track& track : tracks_) {
        if (!running())
            return;
        const double value = std::lerp(track.from, track.to, share);
        if (track.property)
            (object_->*accessorOf(*track.property).set)(value);
        else
            track.apply(value);
    }
    if (onUpdate_ && running())
        onUpdate_();
}

} // namespace hd
