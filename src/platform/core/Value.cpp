#include "platform/core/Value.h"

#include <cmath>
#include <utility>

namespace hd {

namespace {

const Value NOTHING;

template <typename T, typename Variant>
std::optional<T> alternative(const Variant& data) {
    const T* value = std::get_if<T>(&data);
    return value ? std::optional<T>(*value) : std::nullopt;
}

} // namespace

Value::Value(const Value&) = default;
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, {})) {}
Value::~Value() = default;

// The source may live inside the container that the assignment lets go of, so it is taken out first.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    data_ = std::exchange(other.data_, {});
    return *this;
}

Value Value::list(List items) {
    Value value;
    value.editItems() = std::move(items);
    return value;
}

Value Value::map(Map entries) {
    Value value;
    value.editEntries() = std::move(entries);
    return value;
}

std::optional<bool> Value::asBool() const {
    return alternative<bool>(data_);
}

std::optional<int> Value::asInt(int min, int max) const {
    const auto number = asInt64();
    if (!number || *number < min || *number > max)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::int64_t> Value::asInt64() const {
    constexpr double LARGEST_EXACT = 0x1p53;
    if (const auto real = alternative<double>(data_);
        real && std::abs(*real) <= LARGEST_EXACT && *real == std::trunc(*real))
        return static_cast<std::int64_t>(*real);
    return alternative<std::int64_t>(data_);
}

std::optional<double> Value::asNumber() const {
    if (const auto whole = alternative<std::int64_t>(data_))
        return static_cast<double>(*whole);
    const auto real = alternative<double>(data_);
    return real && !std::isnan(*real) ? real : std::nullopt;
}

std::optional<std::string> Value::asString() const {
    return alternative<std::string>(data_);
}

std::optional<Date> Value::asDate() const {
    return alternative<Date>(data_);
}

std::size_t Value::size() const {
    return isList() ? items().size() : entries().size();
}

const Value::List& Value::items() const {
    static const List none;
    return isList() ? *std::get<std::shared_ptr<List>>(data_) : none;
}

const Value::Map& Value::entries() const {
    static const Map none;
    return isMap() ? *std::get<std::shared_ptr<Map>>(data_) : none;
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = entries().find(key);
    return found == entries().end() ? NOTHING : found->second;
}

const Value& Value::at(std::size_t index) const {
    return index < items().size() ? items()[index] : NOTHING;
}

Value::List& Value::editItems() {
    edits_.fetch_add(1, std::memory_order_relaxed);
    if (!isList())
        data_ = std::make_shared<List>();
    return *std::get<std::shared_ptr<List>>(data_);
}

Value::Map& Value::editEntries() {
    edits_.fetch_add(1, std::memory_order_relaxed);
    if (!isMap())
        data_ = std::make_shared<Map>();
    return *std::get<std::shared_ptr<Map>>(data_);
}

Value& Value::set(std::string_view key, Value value) {
    editEntries().insert_or_assign(std::string(key), std::move(value));
    return *this;
}

void Value::erase(std::string_view key) {
    if (contains(key))
        editEntries().erase(std::string(key));
}

void Value::merge(const Value& other) {
    for (const auto& [key, value] : Map(other.entries()))
        set(key, value);
}

void Value::push(Value item) {
    editItems().push_back(std::move(item));
}

Value Value::mapAt(std::string_view key) {
    if (!(*this)[key].isMap())
        set(key, map());
    return (*this)[key];
}

Value Value::listAt(std::string_view key) {
    if (!(*this)[key].isList())
        set(key, list());
    return (*this)[key];
}

Value Value::clone() const {
    if (!isList() && !isMap())
        return *this;
    Value copy = isList() ? list() : map();
    for (const Value& item : items())
        copy.push(item.clone());
    for (const auto& [key, value] : entries())
        copy.set(key, value.clone());
    return copy;
}

bool Value::operator==(const Value& other) const {
    if (isList() && other.isList())
        return items() == other.items();
    if (isMap() && other.isMap())
        return entries() == other.entries();
    if (data_.index() != other.data_.index())
        return asNumber() && asNumber() == other.asNumber();
    return data_ == other.data_;
}

} // namespace hd
