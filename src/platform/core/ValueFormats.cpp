#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <sstream>

namespace hd {

using Json = nlohmann::json;

/// Turns a value into the JSON library's tree. In CBOR a date is the only byte string: eight bytes of milliseconds.
class ValueWriter {
public:
    explicit ValueWriter(bool datesAsBytes) : datesAsBytes_(datesAsBytes) {}

    Json write(const Value& value) const { return std::visit(*this, value.data_); }

    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(const Date& date) const {
        const std::int64_t count = date.time_since_epoch().count();
        if (!datesAsBytes_)
            return count;
        std::vector<std::uint8_t> bytes(sizeof count);
        std::memcpy(bytes.data(), &count, sizeof count);
        return Json::binary(std::move(bytes));
    }
    Json operator()(const std::shared_ptr<Value::List>& list) const {
        Json array = Json::array();
        for (const Value& item : *list)
            array.push_back(write(item));
        return array;
    }
    Json operator()(const std::shared_ptr<Value::Map>& map) const {
        Json object = Json::object();
        for (const auto& [key, value] : *map)
            object[key] = write(value);
        return object;
    }

private:
    bool datesAsBytes_;
};

namespace {

/// Builds a value straight from the parser's events, and stops at a depth that no honest input reaches.
class ValueReader final : public nlohmann::json_sax<Json> {
public:
    static std::optional<Value> readJson(std::string_view text) {
        ValueReader reader;
        if (!Json::sax_parse(text.begin(), text.end(), &reader))
            return std::nullopt;
        return std::move(reader.root_);
    }
    static std::optional<Value> readCbor(std::string_view bytes) {
        std::istringstream input{std::string(bytes)};
        ValueReader reader;
        reader.cbor_ = input.rdbuf();
        if (!reader.mayGoOn() || !Json::sax_parse(input, &reader, Json::input_format_t::cbor))
            return std::nullopt;
        return std::move(reader.root_);
    }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t& bytes) override {
        std::int64_t count = 0;
        if (bytes.size() != sizeof count)
            return false;
        std::memcpy(&count, bytes.data(), sizeof count);
        return add(Date(Milliseconds(count)));
    }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return mayGoOn();
    }
    bool start_object(std::size_t) override { return open(Value::map()); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    static constexpr std::size_t MAX_DEPTH = 32;

    /// CBOR's strings in pieces, which we never write, can nest, and the parser follows them down without an event
    /// until the stack runs out. They are turned away by their first byte.
    bool mayGoOn() const {
        constexpr int BYTES_IN_PIECES = 0x5F, TEXT_IN_PIECES = 0x7F;
        return !cbor_ || (cbor_->sgetc() != BYTES_IN_PIECES && cbor_->sgetc() != TEXT_IN_PIECES);
    }
    bool add(Value value) {
        if (open_.empty())
            root_ = std::move(value);
        else if (open_.back().isList())
            open_.back().push(std::move(value));
        else
            open_.back().set(key_, std::move(value));
        return mayGoOn();
    }
    bool open(const Value& container) {
        const bool goesOn = add(container);
        open_.push_back(container);
        return goesOn && open_.size() <= MAX_DEPTH;
    }
    bool close() {
        open_.pop_back();
        return mayGoOn();
    }

    std::streambuf* cbor_ = nullptr;
    Value root_;
    std::vector<Value> open_;
    std::string key_;
};

} // namespace

std::string Value::toJson() const {
    return ValueWriter(false).write(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Value::toCbor() const {
    std::string bytes;
    Json::to_cbor(ValueWriter(true).write(*this), bytes);
    return bytes;
}

std::optional<Value> Value::fromJson(std::string_view text) {
    return ValueReader::readJson(text);
}

std::optional<Value> Value::fromCbor(std::string_view bytes) {
    return ValueReader::readCbor(bytes);
}

} // namespace hd
