#pragma once

#include "platform/core/Instance.h"
#include "platform/core/Owner.h"
#include "platform/core/StoreWriter.h"

#include <functional>
#include <map>
#include <memory>

namespace hd {

/// What the game keeps between runs, under the keys of `STORED_KEYS`. Values live in memory, shared with whoever asked
/// for them: a change made to one reaches the disk within a fifth of a second, without anybody having to ask, and
/// without a frame waiting for it. A value that could not be stored stays in memory and is stored with the next write
/// that succeeds; the player is told once.
class DB final : public Owner, public Instance<DB> {
public:
    static constexpr std::string_view PROFILES = "profiles";

    DB();
    ~DB() override;

    /// The default is only handed back: changing it stores nothing.
    static Value getObject(std::string_view name, Value defaultValue = {});
    static Value saveObject(std::string_view name, Value value);
    /// Stores what has changed so far as one step, such as the end of a game: whenever the game is ended, all of it is
    /// on the disk afterwards, or none of it. It does not wait.
    static void commit();
    /// Stores what has changed so far, as `commit` does, and calls back once it is on the disk or could not be put
    /// there: for what shows a deed as done.
    static void whenStored(const Owner& owner, std::function<void()> then);
    /// Stores everything that has changed, and waits until it is on the disk: for going to the background, and exiting.
    static void save();
    /// Whether the last run ended with changes that could not be stored. It is told once.
    static bool takeLostChanges();
    /// Finishes a step that the last run broke off, and puts the last good copy of each file that cannot be read in its
    /// place, with a line in the log for each. The player is told once if one held something they would miss. Called at
    /// start, before any value is read.
    static void checkStoredFiles();

private:
    void scheduleCheck();
    /// Hands what has changed since the last time to the writer, as one batch.
    void handOver();
    void onReport(const ValueFolder::Failure& failure, std::uint64_t tried);
    void retryAfter(Milliseconds delay);

    ValueFolder folder_;
    Value::Map cache_;
    /// The encoded value that the writer was last given, or found on the disk, by key.
    ValueFolder::Encoded handedOver_;
    std::uint64_t editsSeen_ = 0;
    bool replaced_ = false;
    bool lostChanges_;
    bool failing_ = false;
    bool playerTold_ = false;
    /// The number of the last batch given to the writer, and of the last that it has tried.
    std::uint64_t given_ = 0;
    std::uint64_t tried_ = 0;
    std::multimap<std::uint64_t, std::function<void()>> waiting_;
    std::unique_ptr<StoreWriter> writer_;
};

} // namespace hd
