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

void Scheduler::after(const Owner& owner, Milliseconds delay, Task task) {
    timedCalls_.emplace(now_ + std::max(delay, 1ms), TimedCall{owner.lifetime(), std::move(task)});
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
    now_ = std::max(now_, time);
    runHandedOver();
    runDueCalls();
}

// Tasks are taken one at a time, so that one that throws does not lose those behind it.
void Scheduler::runHandedOver() {
    for (std::size_t finished = workers_->finishedCount(); finished > 0; --finished)
        workers_->takeFinished()();
    for (std::size_t waiting = inbox_->size(); waiting > 0; --waiting)
        inbox_->take()();
}

void Scheduler::runDueCalls() {
    while (!timedCalls_.empty() && timedCalls_.begin()->first <= now_) {
        const TimedCall call = std::move(timedCalls_.extract(timedCalls_.begin()).mapped());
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
}

} // namespace hd
