#pragma once

#include "platform/core/Instance.h"
#include "platform/core/ValueFolder.h"

#include <initializer_list>

namespace hd {

/// What the game keeps between runs. Values live in memory, shared with whoever asked for them, until `save`.
class DB final : public Instance<DB> {
public:
    static constexpr std::string_view PROFILES = "profiles";

    DB();

    /// The default is only handed back: changing it stores nothing.
    static Value getObject(std::string_view name, Value defaultValue = {});
    static Value saveObject(std::string_view name, Value value);
    /// Writes every value to its file. A failure spares the other keys, and the player is told once, until a save
    /// succeeds again. What the last run could not store is told at the next launch.
    static void save();
    /// Writes these values at once, as `save` does.
    static void save(std::initializer_list<std::string_view> names);
    /// Writes a value that is kept elsewhere, such as a board, at once, as `save` does. It is not cached.
    static void store(std::string_view name, const Value& value);
    /// Whether the last run ended with changes that could not be stored. It is told once.
    static bool takeLostChanges();
    /// Moves every stored file that cannot be read aside, where no write will replace it, with a line in the log for
    /// each. The player is told once if one held something they would miss. Called at start, before any is read.
    static void setAsideUnreadable();

private:
    using Entry = std::pair<std::string, Value>;

    /// False when some could not be written.
    bool write(const std::vector<Entry>& values);

    ValueFolder folder_;
    Value::Map cache_;
    bool playerTold_ = false;
};

} // namespace hd
