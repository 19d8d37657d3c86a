#pragma once

#include "platform/core/Time.h"
#include "platform/core/Weak.h"
#include "platform/display/Ease.h"
#include "platform/display/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hd {

class DisplayObject;

/// The properties of a display object that a tween can change.
enum class Prop { x, y, scaleX, scaleY, scale, rotation, alpha, width, height };

/// A change over time, made by Juggler::tween() and described by a chain of calls:
///
///     juggler().tween(card, 0.5s).to(Prop::alpha, 0).ease(Ease::In).then([this] { onFaded(); });
///
/// It starts from the values that it finds when its delay is over, and ends silently when its target is gone.
/// To stop it later, keep a Weak<Tween>, which reads as empty once it has ended.
class Tween : public Owner {
public:
    static constexpr int FOREVER = 0;

    Tween(const Owner& target, DisplayObject* object, Seconds duration);

    /// These two need a target that is a display object.
    Tween& to(Prop property, double value);
    Tween& moveTo(Point position);
    /// Any other number: `apply` is given its value in every frame.
    Tween& value(double from, double to, std::function<void(double)> apply);

    Tween& ease(Ease ease);
    Tween& delay(Seconds delay);
    /// How many passes there are in all.
    Tween& repeat(int passes);
    /// Every second pass runs backwards.
    Tween& reverse();
    /// The tween also ends with `owner`: for callbacks that use an object which the target may outlive.
    Tween& ownedBy(const Owner& owner);

    Tween& onUpdate(std::function<void()> action);
    /// Called after the last pass, in a later frame even when the duration is 0.
    Tween& then(std::function<void()> action);

    /// Adds a tween that follows this one, on the same target or another, and returns the new one.
    Tween& chain(Seconds duration);
    Tween& chain(DisplayObject& target, Seconds duration);

    /// Stops where it is, without calling back; what is chained to it never runs.
    void cancel();

private:
    friend class Juggler;

    struct Track {
        std::optional<Prop> property;
        double from = 0;
        double to = 0;
        std::function<void(double)> apply;
    };

    bool running() const;
    /// Returns what is left of `passed` if the tween has completed within it.
    std::optional<Seconds> advance(Seconds passed);
    void start();
    void applyAt(double ratio);
    Tween& append(std::unique_ptr<Tween> next);

    Lifetime target_;
    std::optional<Lifetime> owner_;
    DisplayObject* object_;
    std::vector<Track> tracks_;
    Milliseconds addedAt_{};
    Seconds duration_;
    Seconds time_{}; ///< since the start; negative during the delay
    Ease ease_ = Ease::Linear;
    int passes_ = 1;
    bool reverse_ = false;
    bool started_ = false;
    bool delayedCall_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::unique_ptr<Tween> next_;
};

} // namespace hd
