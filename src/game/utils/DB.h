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
    /// Whether the last run ended with changes that could not be stored. It is told once.
    static bool takeLostChanges();

private:
    /// False when some could not be written.
    bool write(const std::vector<std::string_view>& names);

    ValueFolder folder_;
    Value::Map cache_;
    bool playerTold_ = false;
};

} // namespace hd
