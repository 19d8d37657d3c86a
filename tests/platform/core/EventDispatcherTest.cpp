/*
 * Pins down how events reach their listeners when handlers add, remove or destroy things in the
 * middle of a dispatch. Listeners are tied to an Owner, and Tally is one that counts what it
 * hears. The last test covers the same tie for a guarded callback, whose owner counts as gone
 * before it is destroyed.
 */
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Weak.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

constexpr Event<int> COUNTED{"counted"};
constexpr Event<> RUNG{"rung"};

struct Tally : Owner {
    int total = 0;
    void add(int amount) { total += amount; }
    void addOne() { ++total; }
};

TEST(EventDispatcher, SubscribesAMemberFunctionOncePerOwner) {
    EventDispatcher bus;
    Tally first;
    Tally second;
    // first subscribes the same member twice but is called once for it: 10 from add and 1 from
    // addOne make 11.
    for (Tally* tally : {&first, &first, &second})
        bus.addEventListener(COUNTED, tally, &Tally::add);
    bus.addEventListener(COUNTED, &first, &Tally::addOne);
    bus.dispatchEvent(COUNTED, 10);
    EXPECT_EQ(first.total, 11);
    EXPECT_EQ(second.total, 10);

    bus.removeEventListener(COUNTED, &first, &Tally::add);
    bus.dispatchEvent(COUNTED, 10);
    EXPECT_EQ(first.total, 12);
}

TEST(EventDispatcher, DeliversInOrderOverASnapshotButNeverToTheDead) {
    EventDispatcher bus;
    Owner first;
    Owner leaving;
    auto dying = std::make_unique<Owner>();
    std::string heard;
    // "leaving" was in the snapshot when it was removed, so it still hears this dispatch, while
    // "late" waits for the next. "dying" was in it too, but its owner no longer exists.
    bus.once(RUNG, &first, [&] {
        heard += "first ";
        bus.addEventListener(RUNG, &first, [&] { heard += "late "; });
        bus.removeEventListeners(&leaving);
        dying.reset();
    });
    bus.addEventListener(RUNG, &leaving, [&] { heard += "leaving "; });
    bus.addEventListener(RUNG, dying.get(), [&] { heard += "dying "; });
    bus.dispatchEvent(RUNG);
    bus.dispatchEvent(RUNG);
    EXPECT_EQ(heard, "first leaving late ");
}

TEST(EventDispatcher, CallsAOneShotHandlerOnceWhenTheEventIsRaisedAgainFromInside) {
    EventDispatcher bus;
    Tally tally;
    // The handler is taken off before it runs, or it would raise the event without end. The inner
    // dispatch uses up addOne, so the outer one must skip it.
    bus.once(RUNG, &tally, [&] { bus.dispatchEvent(RUNG); });
    bus.once(RUNG, &tally, &Tally::addOne);
    bus.dispatchEvent(RUNG);
    EXPECT_EQ(tally.total, 1);
    EXPECT_FALSE(bus.hasEventListener(RUNG));
}

TEST(EventDispatcher, SurvivesBeingDestroyedByItsOwnHandler) {
    auto bus = std::make_unique<EventDispatcher>();
    Tally tally;
    bus->addEventListener(RUNG, bus.get(), [&] { bus.reset(); });
    bus->addEventListener(RUNG, &tally, &Tally::addOne);
    bus->dispatchEvent(RUNG);
    EXPECT_EQ(tally.total, 1);
}

TEST(Owner, IsGoneAtOnceButDestroyedAtTheEndOfTheFrame) {
    Scheduler frames;
    auto tally = std::make_unique<Tally>();
    Tally& object = *tally;
    const Weak<Tally> handle = object;
    auto callback = object.guard([&] { object.addOne(); });
    frames.destroyLater(std::move(tally));
    callback();
    EXPECT_FALSE(handle);
    // The object may be read until endFrame, which destroys it.
    EXPECT_EQ(object.total, 0);
    frames.endFrame();
}

} // namespace
} // namespace hd
