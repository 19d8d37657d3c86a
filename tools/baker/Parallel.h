#pragma once

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace hd::baker {

/// Does the work for every item, on all cores, starting in order. Failures are thrown together at the end.
template <class Items, class Work>
void forEachInParallel(Items& items, Work work) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::string failures;
    const auto takeItems = [&] {
        for (std::size_t index = next++; index < items.size(); index = next++) {
            try {
                work(items[index]);
            } catch (const std::exception& failure) {
                const std::scoped_lock lock(mutex);
                failures.append(failures.empty() ? "" : "\n").append(failure.what());
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread(takeItems);
    workers.clear();
    if (!failures.empty())
        throw std::runtime_error(failures);
}

} // namespace hd::baker
