#include "game/utils/DB.h"

#include "game/utils/AppsUtil.h"
#include "game/utils/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"

namespace hd {

namespace {

constexpr std::string_view UNREADABLE = "error.read_local_data_error";
constexpr std::string_view OLDER_USED = "error.older_local_data_used";
/// How soon a change reaches the writer, at most.
constexpr Milliseconds CHECK_INTERVAL = 100ms;
/// How soon a write that failed is tried again, unless something else is stored first; each failure in a row waits
/// twice as long, up to the last.
constexpr Milliseconds FIRST_RETRY = 3s;
constexpr Milliseconds LAST_RETRY = 1min;

const StoredKey& declared(std::string_view name) {
    if (const StoredKey* key = findStoredKey(name))
        return *key;
    throw std::logic_error(fmt::format("\"{}\" is not a stored key.", name));
}

} // namespace

DB::DB() : folder_(runtime().dataDirectory()), lostChanges_(folder_.isIncomplete()) {
    writer_ = std::make_unique<StoreWriter>(
        runtime().dataDirectory(),
        [this, mailbox = scheduler().mailbox()](const ValueFolder::Failure& failure, std::uint64_t tried) {
            mailbox(guard([this, failure, tried] { onReport(failure, tried); }));
        });
    scheduler().waitAlsoFor(*this, [this] { writer_->waitUntilIdle(); });
    scheduleCheck();
}

DB::~DB() {
    writer_.reset();
}

Value DB::getObject(std::string_view name, Value defaultValue) {
    declared(name);
    DB& self = instance();
    if (const auto cached = self.cache_.find(name); cached != self.cache_.end())
        return cached->second.isNull() ? defaultValue : cached->second;
    try {
        if (Value stored = self.folder_.read(name); !stored.isNull()) {
            self.handedOver_.insert_or_assign(std::string(name), stored.toCbor());
            return self.cache_.insert_or_assign(std::string(name), std::move(stored)).first->second;
        }
    } catch (const std::runtime_error& error) {
        logWarning("{}", error.what());
        AppsUtil::log(UNREADABLE);
    }
    return defaultValue;
}

Value DB::saveObject(std::string_view name, Value value) {
    declared(name);
    DB& self = instance();
    self.replaced_ = true;
    return self.cache_.insert_or_assign(std::string(name), std::move(value)).first->second;
}

void DB::commit() {
    instance().handOver();
}

void DB::whenStored(const Owner& owner, std::function<void()> then) {
    DB& self = instance();
    self.handOver();
    if (self.tried_ >= self.given_)
        return then();
    self.waiting_.emplace(self.given_, owner.guard(std::move(then)));
}

void DB::save() {
    DB& self = instance();
    self.handOver();
    self.writer_->waitUntilIdle();
}

bool DB::takeLostChanges() {
    DB& self = instance();
    // The writer takes the mark away once nothing is left unstored.
    self.given_ = self.writer_->write({});
    return std::exchange(self.lostChanges_, false);
}

void DB::checkStoredFiles() {
    DB& self = instance();
    std::vector<ValueFolder::Unreadable> unreadable;
    ValueFolder::Encoded left =
        self.folder_.recover([](std::string_view key) { return findStoredKey(key); }, unreadable);
    // A step that could not be finished yet holds the newest values of its keys.
    for (const auto& [key, bytes] : left)
        if (std::optional<Value> value = Value::fromCbor(bytes); value && findStoredKey(key)) {
            self.cache_.insert_or_assign(key, std::move(*value));
            self.handedOver_.insert_or_assign(key, bytes);
        }
    if (!left.empty())
        self.given_ = self.writer_->write(std::move(left));

    const auto missed = [&](bool restored) {
        return std::ranges::any_of(unreadable, [&](const ValueFolder::Unreadable& file) {
            return file.restored == restored && declared(file.key).missed;
        });
    };
    if (missed(false))
        AppsUtil::log(UNREADABLE);
    else if (missed(true))
        AppsUtil::log(OLDER_USED);
}

void DB::scheduleCheck() {
    scheduler().after(*this, CHECK_INTERVAL, [this] {
        if (replaced_ || Value::edits() != editsSeen_)
            handOver();
        scheduleCheck();
    });
}

// Encoding is the one part of a write that runs on the game's thread: the values are shared with the game.
void DB::handOver() {
    editsSeen_ = Value::edits();
    replaced_ = false;
    ValueFolder::Encoded changed;
    for (const auto& [key, value] : cache_) {
        std::string bytes = value.toCbor();
        if (const auto handed = handedOver_.find(key); handed != handedOver_.end() && handed->second == bytes)
            continue;
        handedOver_.insert_or_assign(key, bytes);
        changed.emplace(key, std::move(bytes));
    }
    if (!changed.empty())
        given_ = writer_->write(std::move(changed));
}

void DB::retryAfter(Milliseconds delay) {
    scheduler().after(*this, delay, [this, delay] {
        if (!failing_)
            return;
        given_ = writer_->write({});
        retryAfter(std::min(delay * 2, LAST_RETRY));
    });
}

// A full disk fails every changed key alike: one line says so for all of them, and the player is told once, until a
// write succeeds again.
void DB::onReport(const ValueFolder::Failure& failure, std::uint64_t tried) {
    tried_ = std::max(tried_, tried);
    if (failure.keys.empty()) {
        failing_ = playerTold_ = false;
    } else {
        logWarning("Could not store {}: {}", fmt::join(failure.keys, ", "), failure.error);
        if (!std::exchange(failing_, true))
            retryAfter(FIRST_RETRY);
        if (!std::exchange(playerTold_, true))
            AppsUtil::log("error.write_local_data_error");
    }
    while (!waiting_.empty() && waiting_.begin()->first <= tried_) {
        const std::function<void()> then = std::move(waiting_.begin()->second);
        waiting_.erase(waiting_.begin());
        then();
    }
}

} // namespace hd
