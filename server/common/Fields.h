#pragma once

#include "platform/core/Value.h"

namespace hd::server {

/// Reads the members of a JSON object that came from outside, and refuses the request when one is amiss.
class Fields {
public:
    explicit Fields(Value object);
    static Fields parse(std::string_view json);

    bool has(std::string_view key) const { return !object_[key].isNull(); }
    /// A short text that is not empty.
    std::string text(std::string_view key) const;
    int integer(std::string_view key, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const;
    /// The number behind an id that we gave out as text.
    int id(std::string_view key) const;
    const Value& object(std::string_view key) const;
    const Value::List& list(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;

    /// These read a missing member as empty.
    Value objectOrEmpty(std::string_view key) const { return has(key) ? object(key) : Value::map(); }
    const Value& operator[](std::string_view key) const { return object_[key]; }

private:
    Value object_;
};

} // namespace hd::server
