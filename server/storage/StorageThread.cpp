/*
 * Runs database jobs in batches on a thread of its own. Submitting queues a job under the mutex;
 * the thread takes the whole queue, performs it in one transaction and posts each outcome to the
 * event loop. The lock is released while the database works, so submitters do not wait for the
 * disk.
 */
#include "server/storage/StorageThread.h"

#include "platform/core/Log.h"

namespace hd::server {

namespace {

constexpr std::size_t MAX_WAITING_JOBS = 10'000;

Outcome failure(const std::exception& error) {
    logError("Storage has failed: {}", error.what());
    return {.refusal = Refusal(INTERNAL, "The server could not do this.")};
}

} // namespace

StorageThread::StorageThread(Database& database, EventLoop& loop)
    : database_(database), loop_(loop), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void StorageThread::submit(Work work, Done done) {
    std::unique_lock lock(mutex_);
    if (waiting_.size() >= MAX_WAITING_JOBS)
        return report({.done = std::move(done), .outcome = {.refusal = Refusal(BUSY, "The server is too busy.")}});
    waiting_.push_back({std::move(work), std::move(done)});
    lock.unlock();
    wake_.notify_one();
}

void StorageThread::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Once a stop is requested this still returns true while jobs are waiting, so the queue is
    // emptied before the thread ends.
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        std::vector<Job> batch = std::exchange(waiting_, {});
        lock.unlock();
        perform(batch);
        for (Job& job : batch)
            report(std::move(job));
        lock.lock();
    }
}

void StorageThread::perform(std::vector<Job>& batch) {
    try {
        database_.execute("BEGIN");
        for (Job& job : batch) {
            // With a savepoint for each job, a refused one is undone while its neighbours stay.
            // ROLLBACK TO leaves the savepoint open, hence the RELEASE in both cases.
            database_.execute("SAVEPOINT job");
            job.outcome = attempt(job.work);
            if (job.outcome.refusal)
                database_.execute("ROLLBACK TO job");
            database_.execute("RELEASE job");
        }
        database_.execute("COMMIT");
    } catch (const SQLite::Exception& error) {
        // The batch is given up as a whole, so even jobs that had succeeded report the failure.
        database_.abandonTransaction();
        const Outcome lost = failure(error);
        for (Job& job : batch)
            job.outcome = lost;
    }
}

Outcome StorageThread::attempt(const Work& work) {
    try {
        return {.answer = work()};
    } catch (const Refusal& refusal) {
        return {.refusal = refusal};
    } catch (const std::exception& error) {
        return failure(error);
    }
}

// The job goes along whole, so that the connection which it holds is let go on the loop's thread.
void StorageThread::report(Job job) {
    loop_.post([job = std::move(job)]() mutable { job.done(std::move(job.outcome)); });
}

} // namespace hd::server
