/*
 * Routes key presses: Back and Menu go to a single taker chosen by what is on display, and other
 * keys are raised as events. Text entry and the clipboard are passed on to the host.
 */
#include "platform/display/Keyboard.h"

#include "platform/display/DisplayObject.h"

namespace hd {

void Keyboard::take(Key key, const Owner& owner, std::function<void()> handler) {
    // Releasing first moves a renewed taker to the end of the list, where it counts as the latest.
    release(key, owner);
    takers_.push_back({key, owner, std::move(handler)});
}

void Keyboard::release(Key key, const Owner& owner) {
    // Takers whose owner is gone are swept out here too, whatever their key.
    std::erase_if(takers_,
                  [&](const Taker& taker) { return !taker.owner || (taker.key == key && taker.owner == &owner); });
}

void Keyboard::startTextInput(const Rect& area) {
    textInputActive_ = true;
    host_.setTextInputArea(area);
}

void Keyboard::stopTextInput() {
    textInputActive_ = false;
    host_.setTextInputArea(std::nullopt);
}

bool Keyboard::press(const KeyPress& press) {
    if (press.key != Key::Back && press.key != Key::Menu) {
        dispatchEvent(KEY_DOWN, press);
        return true;
    }
    const Taker* taker = topmostTaker(press.key);
    if (!taker)
        return false;
    // A copy, because the handler may release the key.
    const std::function<void()> handler = taker->handler;
    handler();
    return true;
}

const Keyboard::Taker* Keyboard::topmostTaker(Key key) const {
    const Taker* best = nullptr;
    const DisplayObject* bestObject = nullptr;
    for (const Taker& taker : takers_) {
        if (taker.key != key || !taker.owner)
            continue;
        const auto* object = dynamic_cast<const DisplayObject*>(taker.owner.get());
        if (object && !object->shown())
            continue;
        // Until a shown display object turns up, bestObject stays null and each taker replaces the
        // one before. The first display object then displaces them, and after it only an object
        // above the best so far.
        if (!bestObject || (object && object->isAbove(*bestObject))) {
            best = &taker;
            bestObject = object;
        }
    }
    return best;
}

} // namespace hd
