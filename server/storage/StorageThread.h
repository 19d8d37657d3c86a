#pragma once

#include "server/common/Refusal.h"
#include "server/net/EventLoop.h"
#include "server/storage/Database.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace hd::server {

/// How a job ended: with its answer, or refused and undone.
struct Outcome {
    std::string answer;
    std::optional<Refusal> refusal;
};

/// The one thread that uses a connection to the database. Jobs that wait together share one flush to disk, and nobody
/// hears of a job's outcome before that flush. The server has one for all writes, and one that only reads.
class StorageThread {
public:
    using Work = std::function<std::string()>;
    using Done = std::function<void(Outcome)>;

    StorageThread(Database& database, EventLoop& loop);

    /// Does the work whole or not at all, then calls `done` on the event loop.
    void submit(Work work, Done done);

private:
    struct Job {
        Work work;
        Done done;
        Outcome outcome;
    };

    void run(const std::stop_token& stop);
    void perform(std::vector<Job>& batch);
    Outcome attempt(const Work& work);
    void report(Job job);

    Database& database_;
    EventLoop& loop_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<Job> waiting_;
    std::jthread thread_;
};

} // namespace hd::server
