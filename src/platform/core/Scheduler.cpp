#include "platform/core/Scheduler.h"

#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace hd {

struct Scheduler::Inbox {
    std::mutex mutex;
    std::deque<Task> tasks;

    void put(Task task) {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    std::size_t size() {
        const std::lock_guard lock(mutex);
        return tasks.size();
    }
    Task take() {
        const std::lock_guard lock(mutex);
        Task task = std::move(tasks.front());
        tasks.pop_front();
        return task;
    }
};

Scheduler::Scheduler(std::function<Date()> calendar)
    : calendar_(std::move(calendar)), inbox_(std::make_shared<Inbox>()), workers_(std::make_unique<WorkerPool>()) {}

Scheduler::~Scheduler() {
    workers_.reset();
    endFrame();
}

Date Scheduler::date() const {
    return calendar_ ? calendar_() : std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
}

void Scheduler::after(const Owner& owner, Milliseconds delay, Task task, TimeLine line) {
    (line == TimeLine::Real ? timedCalls_ : gameCalls_)
        .emplace(now(line) + std::max(delay, 1ms), TimedCall{owner.lifetime(), std::move(task)});
}

Scheduler::Mailbox Scheduler::mailbox() const {
    return [weakInbox = std::weak_ptr(inbox_)](Task task) {
        if (const auto inbox = weakInbox.lock())
            inbox->put(std::move(task));
    };
}

void Scheduler::submit(Task work, Task done) {
    workers_->submit(std::move(work), std::move(done));
}

void Scheduler::destroyLater(std::unique_ptr<Owner> object) {
    if (!object)
        return;
    object->retire();
    retired_.push_back(std::move(object));
}

void Scheduler::advanceTo(Milliseconds time) {
    const Milliseconds step = std::max(time - now_, 0ms);
    now_ += step;
    if (!gameTimeHeld_)
        gameNow_ += step;
    runHandedOver();
    runDueCalls(timedCalls_, now_);
    runDueCalls(gameCalls_, gameNow_);
}

// Tasks are taken one at a time, so that one that throws does not lose those behind it.
void Scheduler::runHandedOver() {
    for (std::size_t finished = workers_->finishedCount(); finished > 0; --finished)
        workers_->takeFinished()();
    for (std::size_t waiting = inbox_->size(); waiting > 0; --waiting)
        inbox_->take()();
}

void Scheduler::runDueCalls(TimedCalls& calls, Milliseconds now) {
    while (!calls.empty() && calls.begin()->first <= now) {
        const TimedCall call = std::move(calls.extract(calls.begin()).mapped());
        if (call.owner.isAlive())
            call.task();
    }
}

void Scheduler::endFrame() {
    // A destructor may retire further objects.
    while (!retired_.empty())
        std::exchange(retired_, {}).clear();
}

void Scheduler::waitForWorkers() {
    workers_->waitUntilIdle();
    std::erase_if(otherThreads_, [](const auto& other) { return !other.first.isAlive(); });
    for (const auto& [owner, waitUntilIdle] : otherThreads_)
        waitUntilIdle();
}

void Scheduler::waitAlsoFor(const Owner& owner, std::function<void()> waitUntilIdle) {
    otherThreads_.emplace_back(owner.lifetime(), std::move(waitUntilIdle));
}

} // namespace hd
