/*
 * Runs submitted jobs on a few threads and keeps the second half of each for the caller. A job is
 * queued by submit, run by serve on a worker, and removed by takeFinished, which returns its done
 * or throws its failure. One mutex guards the list that owns the jobs and the queue of pointers
 * into it.
 */
#include "platform/core/WorkerPool.h"

#include <algorithm>

namespace hd {

namespace {
constexpr unsigned MAX_THREADS = 6;
}

void WorkerPool::submit(Task work, Task done) {
    const std::lock_guard lock(mutex_);
    // A list never moves its jobs, so the pointer stays good while others come and go.
    waiting_.push_back(&jobs_.emplace_back(Job{std::move(work), std::move(done)}));
    const std::size_t limit = std::clamp(std::thread::hardware_concurrency(), 2U, MAX_THREADS);
    if (threads_.size() < std::min(jobs_.size(), limit))
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    changed_.notify_all();
}

std::size_t WorkerPool::finishedCount() {
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::ranges::count_if(jobs_, &Job::finished));
}

WorkerPool::Task WorkerPool::takeFinished() {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(jobs_, &Job::finished);
    Job job = std::move(*found);
    jobs_.erase(found);
    if (job.failure)
        std::rethrow_exception(job.failure);
    return std::move(job.done);
}

void WorkerPool::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return std::ranges::all_of(jobs_, &Job::finished); });
}

void WorkerPool::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        Job& job = *waiting_.front();
        waiting_.pop_front();
        // The work runs unlocked; takeFinished leaves the job alone until finished is set under
        // the lock.
        lock.unlock();
        try {
            job.work();
        } catch (...) {
            job.failure = std::current_exception();
        }
        lock.lock();
        job.finished = true;
        changed_.notify_all();
    }
}

} // namespace hd
