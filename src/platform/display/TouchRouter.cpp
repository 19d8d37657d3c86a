/*
 * Turns raw finger and wheel input into events for the objects under it. begin() hit-tests once
 * and stores the chain from the object hit up to the root; later phases go through update() to
 * that stored chain, innermost first. Handlers may call back into the router, so its state is
 * brought up to date before anyone is told.
 */
#include "platform/display/TouchRouter.h"

#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"

namespace hd {
namespace {

void tell(const std::vector<Weak<DisplayObject>>& chain, const Touch& touch) {
    for (const Weak<DisplayObject>& object : chain) {
        // A handler earlier in the chain may have destroyed this object.
        if (object)
            object->dispatchEvent(DisplayObject::TOUCH, touch);
    }
}

} // namespace

void TouchRouter::claim(int id, DisplayObject& taker) {
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end())
        return;
    auto& [touch, chain] = finger->second;
    const auto link = std::ranges::find(chain, &taker, &Weak<DisplayObject>::get);
    if (link == chain.end())
        return;

    // With a chain of button, list, stage and the list as taker, the button loses the finger and
    // list and stage remain. If the taker is already the target, nobody is told.
    const Chain losers(chain.begin(), link);
    Touch cancelled = touch;
    cancelled.phase = TouchPhase::Cancelled;
    chain.erase(chain.begin(), link);
    touch.target = taker;
    tell(losers, cancelled);
}

void TouchRouter::begin(int id, Point position) {
    // If this id is still down, its old chain hears a cancel before the new touch begins.
    update(id, TouchPhase::Cancelled, position);
    Chain chain = chainAt(position);
    if (chain.empty())
        return;
    const Touch touch{id, TouchPhase::Began, position, position, position, scheduler().now(), chain.front()};
    fingers_[id] = {touch, chain};
    tell(chain, touch);
}

void TouchRouter::move(int id, Point position) {
    update(id, TouchPhase::Moved, position);
}

void TouchRouter::end(int id, Point position) {
    update(id, TouchPhase::Ended, position);
}

void TouchRouter::cancelAll() {
    // update() erases the finger before its handlers run, so the first entry is looked up afresh
    // in each round.
    while (!fingers_.empty()) {
        const Touch& touch = fingers_.begin()->second.touch;
        update(touch.id, TouchPhase::Cancelled, touch.position);
    }
}

void TouchRouter::turnWheel(Point position, Point notches) {
    const Wheel wheel{position, notches};
    for (const Weak<DisplayObject>& object : chainAt(position)) {
        if (object && !wheel.taken)
            object->dispatchEvent(DisplayObject::WHEEL, wheel);
    }
}

TouchRouter::Chain TouchRouter::chainAt(Point position) const {
    Chain chain;
    for (DisplayObject* object = root_.hitTest(position); object; object = object->parent())
        chain.emplace_back(object);
    return chain;
}

void TouchRouter::update(int id, TouchPhase phase, Point position) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    Touch& touch = found->second.touch;
    touch.phase = phase;
    // The old position moves to previousPosition in the same step.
    touch.previousPosition = std::exchange(touch.position, position);
    touch.time = scheduler().now();

    // A copy, because a handler may claim or cancel the finger.
    const Finger finger = found->second;
    // Every phase but Moved ends the finger, so a claim made by a handler then finds nothing.
    if (phase != TouchPhase::Moved)
        fingers_.erase(found);
    tell(finger.chain, finger.touch);
}

} // namespace hd
