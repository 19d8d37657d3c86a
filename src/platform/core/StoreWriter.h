#pragma once

#include "platform/core/ValueFolder.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace hd {

/// Puts stored values on the disk on a thread of its own, so that no frame waits on a file. Each batch that it is given
/// is written whole or not at all. What could not be written is kept, and written with the next batch, or tried again
/// after a while.
class StoreWriter {
public:
    /// How a batch went: no keys when everything that was waiting is on the disk. `tried` counts the batches given
    /// so far that have been tried.
    using Report = std::function<void(const ValueFolder::Failure&, std::uint64_t tried)>;

    /// `report` is called on the writer's thread after every attempt.
    StoreWriter(std::filesystem::path folder, Report report);
    /// Writes what it has been given, then ends.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    /// Nothing given still tries again what has not been written.
    /// Returns the number of the batch.
    std::uint64_t write(ValueFolder::Encoded values);
    /// Blocks until everything given so far has been tried once.
    void waitUntilIdle();

private:
    void serve(const std::stop_token& stop);

    ValueFolder folder_;
    Report report_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    ValueFolder::Encoded given_;
    /// Given, tried and not yet on the disk. Only the writer's thread touches it.
    ValueFolder::Encoded unwritten_;
    /// Whether the folder's mark tells that something is unwritten.
    bool marked_;
    bool busy_ = false;
    std::uint64_t givenCount_ = 0;
    std::jthread thread_;
};

} // namespace hd
