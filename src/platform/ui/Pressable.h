#pragma once

#include "platform/ui/Control.h"

namespace hd {

/// What can be tapped and selected: the base of buttons and list rows. It follows the first finger that comes down on
/// it, and is triggered when that finger is lifted over it.
class Pressable : public Control {
public:
    /// Only ever raised by a touch.
    static constexpr Event<> TRIGGERED{"triggered"};
    /// How much of itself a disabled one shows, so that it does not look as if it could be pressed.
    static constexpr double DISABLED_ALPHA = 0.5;

    /// Calls `handler` on every tap, for as long as `owner` lives.
    template <typename O, typename Handler>
    void onTriggered(O* owner, Handler handler) {
        addEventListener(TRIGGERED, owner, std::move(handler));
    }

    /// A finger is down on it and over it.
    bool isPressed() const { return pressed_; }
    bool isSelected() const { return selected_; }
    /// Raises CHANGE when the value is new.
    void setSelected(bool selected);
    /// It is drawn at 0.9 of its size, about its centre, while it is pressed.
    void setShrinksWhenPressed(bool shrinks) { shrinks_ = shrinks; }

    bool keepsTouches() const override { return true; }

protected:
    Pressable();

    /// The tap; raises TRIGGERED.
    virtual void trigger() { dispatchEvent(TRIGGERED); }
    /// Called when isPressed() or isSelected() has changed.
    virtual void stateChanged() {}

    DisplayObject* hitContent(Point point) override;
    void drawContent(RenderBatch& batch) override;
    void removedFromStage() override { release(); }

private:
    void onTouch(const Touch& touch);
    bool isMeantForChild(const Touch& touch) const;
    void setPressed(bool pressed);
    void release();

    std::optional<int> finger_;
    bool pressed_ = false;
    bool selected_ = false;
    bool shrinks_ = false;
};

/// The stage areas of all that is drawn before `above` within `root` and answers a tap: pressables and every other
/// object that listens to touches, even one of alpha 0, but for lists, which only scroll. Neither what is hidden nor
/// the ancestors of `above` count.
std::vector<Rect> pressablesDrawnBefore(const DisplayObject& root, const DisplayObject& above);

} // namespace hd
