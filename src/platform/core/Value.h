#pragma once

#include "platform/core/Time.h"

#include <atomic>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hd {

/// What is stored or sent: nothing, a flag, a number, a text, a date, a list or a map.
///
/// Lists and maps are shared by reference, so a change through one copy shows in all. Reading never fails: a missing
/// entry is null, and a value of the wrong type or range reads as absent.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Flag>
    Value(Flag flag) : data_(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : data_(static_cast<std::int64_t>(number)) {}
    Value(double number) : data_(number) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(Date date) : data_(date) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value list(List items = {});
    static Value map(Map entries = {});

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<List>>(data_); }
    bool isMap() const { return std::holds_alternative<std::shared_ptr<Map>>(data_); }

    std::optional<bool> asBool() const;
    /// A whole number within the bounds; 3.0 counts as one.
    std::optional<int> asInt(int min = std::numeric_limits<int>::min(),
                             int max = std::numeric_limits<int>::max()) const;
    std::optional<std::int64_t> asInt64() const;
    /// Any number, infinity too, but never NaN.
    std::optional<double> asNumber() const;
    std::optional<std::string> asString() const;
    std::optional<Date> asDate() const;

    /// The number of items or entries.
    std::size_t size() const;
    /// Empty unless this is a list.
    const List& items() const;
    /// Empty unless this is a map.
    const Map& entries() const;
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;
    bool contains(std::string_view key) const { return entries().contains(key); }

    /// Writing an entry makes this a map if it is none; writing an item makes it a list.
    Value& set(std::string_view key, Value value);
    void erase(std::string_view key);
    /// Copies the other map's entries over this one's.
    void merge(const Value& other);
    void push(Value item);
    List& editItems();
    /// The map, or the list, under the key; a new empty one is put there if need be.
    Value mapAt(std::string_view key);
    Value listAt(std::string_view key);

    /// Goes up whenever any list or map, anywhere, may have been changed: what has not seen it go up is unchanged.
    static std::uint64_t edits() { return edits_.load(std::memory_order_relaxed); }

    /// A copy that shares nothing.
    Value clone() const;
    /// Compares contents; 1 equals 1.0.
    bool operator==(const Value& other) const;

    /// JSON has neither infinity nor dates: the first becomes null, the second milliseconds since 1970.
    std::string toJson() const;
    /// CBOR keeps every kind of value.
    std::string toCbor() const;
    /// Nothing when the input is malformed or nested too deeply.
    static std::optional<Value> fromJson(std::string_view text);
    static std::optional<Value> fromCbor(std::string_view bytes);

private:
    friend class ValueWriter;
    friend class CborWriter;
    Map& editEntries();

    static inline std::atomic<std::uint64_t> edits_{0};

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, std::shared_ptr<List>,
                 std::shared_ptr<Map>>
        data_;
};

} // namespace hd
