#include "platform/core/StoreWriter.h"

namespace hd {

StoreWriter::StoreWriter(std::filesystem::path folder, Report report)
    : folder_(std::move(folder)), report_(std::move(report)), marked_(folder_.isIncomplete()),
      thread_([this](const std::stop_token& stop) { serve(stop); }) {}

StoreWriter::~StoreWriter() {
    waitUntilIdle();
    thread_.request_stop();
}

std::uint64_t StoreWriter::write(ValueFolder::Encoded values) {
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        for (auto& [key, bytes] : values)
            given_.insert_or_assign(key, std::move(bytes));
        busy_ = true;
        number = ++givenCount_;
    }
    changed_.notify_all();
    return number;
}

void StoreWriter::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

// A batch given later has the newer values, and joins what is still unwritten, so that a failure never splits it.
void StoreWriter::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!changed_.wait(lock, stop, [this] { return busy_; }))
            break;
        ValueFolder::Encoded batch = std::move(given_);
        given_.clear();
        const std::uint64_t tried = givenCount_;
        lock.unlock();

        for (auto& [key, bytes] : batch)
            unwritten_.insert_or_assign(key, std::move(bytes));
        const std::optional<ValueFolder::Failure> failure = folder_.writeAll(unwritten_);
        if (!failure)
            unwritten_.clear();
        if (failure.has_value() != std::exchange(marked_, failure.has_value()))
            folder_.setIncomplete(marked_);
        report_(failure.value_or(ValueFolder::Failure{}), tried);

        lock.lock();
        busy_ = !given_.empty();
        changed_.notify_all();
    }
}

} // namespace hd
