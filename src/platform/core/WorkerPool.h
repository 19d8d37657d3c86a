#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace hd {

/// The scheduler's few threads for reading and decoding files.
class WorkerPool {
public:
    using Task = std::function<void()>;

    /// `work` runs on a worker; `done` stays on the calling thread and comes back through `takeFinished`.
    void submit(Task work, Task done);
    std::size_t finishedCount();
    /// The `done` of the oldest finished job, of which there must be one. Throws what that job's `work` threw.
    Task takeFinished();
    void waitUntilIdle();

private:
    struct Job {
        Task work;
        Task done;
        std::exception_ptr failure;
        bool finished = false;
    };

    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::list<Job> jobs_;
    std::deque<Job*> waiting_;
    std::vector<std::jthread> threads_;
};

} // namespace hd
