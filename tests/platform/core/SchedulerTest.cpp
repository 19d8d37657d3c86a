/*
 * Runs timers, delayed calls and background work on a clock that the test moves by hand. pass
 * advances it in frames of at most 16ms, shortening the last to land exactly on the end.
 */
#include "platform/core/Scheduler.h"
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

struct SchedulerTest : testing::Test {
    Scheduler frames;
    Scope owner;

    void pass(Milliseconds time) {
        for (const auto end = frames.now() + time; frames.now() < end;)
            frames.advanceTo(std::min(frames.now() + 16ms, end));
    }
};

TEST_F(SchedulerTest, CountedTimerKeepsItsPaceAndCompletesAfterTheLastTick) {
    std::string heard;
    Timer timer(owner, 70ms, 10, [&] { heard += '.'; });
    timer.onComplete([&] { heard += '!'; });
    timer.start();
    // Ticks fall due at 70ms, 140ms and so on, so nine are heard by 699ms. Counting each interval
    // from the frame that noticed the last tick would stretch it to 80ms and give only eight.
    pass(699ms);
    EXPECT_EQ(heard, ".........");
    pass(200ms);
    EXPECT_EQ(heard, "..........!");
    EXPECT_FALSE(timer.running());
}

TEST_F(SchedulerTest, StoppedTimerKeepsItsCountAndBeginsTheIntervalAnew) {
    Timer timer(owner, 100ms);
    timer.start();
    pass(190ms);
    timer.stop();
    pass(1s);
    timer.start();
    // The 90ms begun before the stop are lost, so the second tick needs a full 100ms after the
    // restart.
    pass(90ms);
    EXPECT_EQ(timer.currentCount(), 1);
    pass(10ms);
    EXPECT_EQ(timer.currentCount(), 2);
}

TEST_F(SchedulerTest, GameTimeStandsStillWhileItIsHeld) {
    std::string heard;
    Timer game(
        owner, 100ms, 2, [&] { heard += 'g'; }, TimeLine::Game);
    Timer real(owner, 100ms, 2, [&] { heard += 'r'; });
    game.start();
    real.start();
    pass(60ms);
    frames.holdGameTime(true);
    pass(1s);
    EXPECT_EQ(heard, "rr");
    EXPECT_EQ(frames.now(TimeLine::Game), 60ms);

    // 60ms of the interval had passed before the hold, so 40ms remain: 30ms are too few, 50ms
    // enough.
    frames.holdGameTime(false);
    pass(30ms);
    EXPECT_EQ(heard, "rr");
    pass(20ms);
    EXPECT_EQ(heard, "rrg") << "the rest of its interval, after the hold";
}

TEST_F(SchedulerTest, TimerMayBeDestroyedByItsOwnTick) {
    auto timer = std::make_unique<Timer>(owner, 10ms, 1);
    // This tick is also the last, but a timer that is gone must not go on to report completion.
    timer->onTick([&] { timer.reset(); });
    timer->onComplete([] { FAIL(); });
    timer->start();
    pass(100ms);
    EXPECT_FALSE(timer);
}

TEST_F(SchedulerTest, CancelledScopeHearsNothingOfWhatItStarted) {
    int result = 0;
    frames.after(owner, 10ms, [] { FAIL(); });
    frames.inBackground(
        owner, [] { return 1; }, [](int) { FAIL(); });
    owner.cancel();
    // A cancelled scope can be used again. The finished result waits for a frame, so it is still 0
    // before pass.
    frames.inBackground(
        owner, [] { return 2; }, [&](int value) { result = value; });
    frames.waitForWorkers();
    EXPECT_EQ(result, 0);
    pass(20ms);
    EXPECT_EQ(result, 2);
}

TEST_F(SchedulerTest, WorkersFailureSurfacesOnTheGameThread) {
    frames.inBackground(
        owner, []() -> int { throw std::runtime_error("unreadable"); }, [](int) { FAIL(); });
    frames.waitForWorkers();
    EXPECT_THROW(pass(1ms), std::runtime_error);
}

} // namespace
} // namespace hd
