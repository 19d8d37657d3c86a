#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"
#include "platform/core/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace hd {

class WorkerPool;

/// Raised on the scheduler 60 times a second, with the time since the frame before.
inline constexpr Event<Seconds> ENTER_FRAME{"enterFrame"};

/// The game thread's sense of time: frames, timed calls, results from other threads, and destruction that has to wait.
///
/// It reads no clock itself. Whoever drives it calls `advanceTo`, `enterFrame` and `endFrame`, in that order.
class Scheduler final : public EventDispatcher, public Instance<Scheduler> {
public:
    using Task = std::function<void()>;
    /// Hands a task to the game thread. Safe on any thread, and harmless once the scheduler is gone.
    using Mailbox = std::function<void(Task)>;

    /// `calendar` gives the date; without one the date is the system's.
    explicit Scheduler(std::function<Date()> calendar = {});
    ~Scheduler() override;

    /// The time since launch.
    Milliseconds now() const { return now_; }
    Milliseconds now(TimeLine line) const { return line == TimeLine::Real ? now_ : gameNow_; }
    /// Game time stands still while it is held.
    void holdGameTime(bool held) { gameTimeHeld_ = held; }
    Date date() const;

    /// Calls `task` once `delay` has passed on that time line, and never before the next frame. Unlike the animation
    /// clock's delayed calls, real time goes on in the background.
    void after(const Owner& owner, Milliseconds delay, Task task, TimeLine line = TimeLine::Real);

    /// Runs `work` on a worker thread, then gives its result to `done` between two frames. `work` must not touch
    /// anything that the game thread uses; what it throws is thrown again on the game thread.
    template <typename Work, typename Done>
    void inBackground(const Owner& owner, Work work, Done done) {
        auto result = std::make_shared<std::invoke_result_t<Work&>>();
        submit([result, work = std::move(work)]() mutable { *result = work(); },
               owner.guard([result, done = std::move(done)]() mutable { done(std::move(*result)); }));
    }

    Mailbox mailbox() const;

    /// Retires an object now and destroys it at the end of the frame, so that it may be dropped by its own handler.
    void destroyLater(std::unique_ptr<Owner> object);

    /// Moves the time on, then runs what other threads have handed over and the timed calls that are due.
    void advanceTo(Milliseconds time);
    void enterFrame(Seconds passed) { dispatchEvent(ENTER_FRAME, passed); }
    void endFrame();
    /// Blocks until the workers are idle, which makes a run on a virtual clock the same every time.
    void waitForWorkers();
    /// Has `waitForWorkers` wait for another thread as well, such as the one that writes stored values, while the
    /// owner lives.
    void waitAlsoFor(const Owner& owner, std::function<void()> waitUntilIdle);

private:
    struct Inbox;
    struct TimedCall {
        Lifetime owner;
        Task task;
    };

    using TimedCalls = std::multimap<Milliseconds, TimedCall>;

    void submit(Task work, Task done);
    void runHandedOver();
    static void runDueCalls(TimedCalls& calls, Milliseconds now);

    std::function<Date()> calendar_;
    Milliseconds now_{};
    Milliseconds gameNow_{};
    bool gameTimeHeld_ = false;
    TimedCalls timedCalls_;
    TimedCalls gameCalls_;
    std::vector<std::unique_ptr<Owner>> retired_;
    std::vector<std::pair<Lifetime, std::function<void()>>> otherThreads_;
    std::shared_ptr<Inbox> inbox_;
    std::unique_ptr<WorkerPool> workers_;
};

inline Scheduler& scheduler() {
    return Scheduler::instance();
}

} // namespace hd
