#pragma once

#include "platform/core/Instance.h"
#include "platform/core/ValueFolder.h"

namespace hd {

/// What the game keeps between runs. Values live in memory, shared with whoever asked for them, until `save`.
class DB final : public Instance<DB> {
public:
    static constexpr std::string_view PROFILES = "profiles";

    DB();

    /// The default is only handed back: changing it stores nothing.
    static Value getObject(std::string_view name, Value defaultValue = {});
    static Value saveObject(std::string_view name, Value value);
    /// Writes every value to its file. A failure spares the other keys, and the player is told once.
    static void save();

private:
    bool write(const std::string& name, const Value& value);

    ValueFolder folder_;
    Value::Map cache_;
};

} // namespace hd
