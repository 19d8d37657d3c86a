/*
 * Turns values into JSON and CBOR and back. JSON goes out through a tree that ValueWriter builds
 * for the library, while CborWriter writes CBOR directly. Both formats come in through
 * ValueReader, which takes the parser's events one by one and puts each value into the innermost
 * open container. Dates tie the two sides of CBOR together: their eight bytes are copied in the
 * machine's own order when written and when read, so both must change together.
 */
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

namespace hd {

using Json = nlohmann::json;

/// Turns a value into the JSON library's tree. In CBOR a date is the only byte string: eight bytes of milliseconds.
class ValueWriter {
public:
    explicit ValueWriter(bool datesAsBytes) : datesAsBytes_(datesAsBytes) {}

    // The visit picks the overload for the kind held; lists and maps come back here for each item,
    // so the recursion goes as deep as the value.
    Json write(const Value& value) const { return std::visit(*this, value.data_); }

    Json operator()(std::monostate) const { return nullptr; }
    // Takes what has no overload of its own: flags, whole numbers, doubles and texts.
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
        // A stream, because the parser takes its bytes from this same buffer one at a time, so
        // mayGoOn can peek at the one that comes next.
        std::istringstream input{std::string(bytes)};
        ValueReader reader;
        reader.cbor_ = input.rdbuf();
        // The first byte is checked here, as no event comes before it.
        if (!reader.mayGoOn() || !Json::sax_parse(input, &reader, Json::input_format_t::cbor))
            return std::nullopt;
        return std::move(reader.root_);
    }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // Above the signed range a number becomes a double: 9223372036854775807 stays whole,
        // 9223372036854775808 does not.
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t& bytes) override {
        std::int64_t count = 0;
        // A byte string of any other length is no date, and the whole input is refused.
        if (bytes.size() != sizeof count)
            return false;
        std::memcpy(&count, bytes.data(), sizeof count);
        return add(Date(Milliseconds(count)));
    }
    bool key(string_t& name) override {
        // Kept until the entry's value arrives. Keys of an inner map may overwrite it, because
        // open has by then stored that map under the outer key.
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
    // The container joins its parent while still empty. Copies of a list or map share their
    // contents, so what is later put into the one on the stack shows in the parent too.
    bool open(const Value& container) {
        const bool goesOn = add(container);
        open_.push_back(container);
        // The size is taken after the push: 32 containers within each other pass, and the 33rd
        // ends the parse.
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
    // Text that is not valid UTF-8 gets replacement characters; by default the library would
    // throw.
    return ValueWriter(false).write(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Writes CBOR straight from a value, byte for byte as the JSON library would from its tree, in a fraction of the time:
/// the store encodes a player's whole history on the game's thread. Every head takes its shortest form, a map's keys
/// come in their order, and a number that a float holds exactly is written as one.
class CborWriter {
public:
    explicit CborWriter(std::string& bytes) : bytes_(bytes) {}

    void write(const Value& value) { std::visit(*this, value.data_); }

    void operator()(std::monostate) { byte(0xF6); }
    void operator()(bool flag) { byte(flag ? 0xF5 : 0xF4); }
    // CBOR keeps a negative number n as -1 - n: -1 becomes 0 and -500 becomes 499. The lowest
    // 64-bit number fits as well, where plain negation would overflow.
    void operator()(std::int64_t number) {
        if (number >= 0)
            head(0, static_cast<std::uint64_t>(number));
        else
            head(1, static_cast<std::uint64_t>(-1 - number));
    }
    void operator()(double number) {
        if (std::isnan(number)) {
            // The length is given because the last byte is a zero, which would end a plain C
            // string.
            bytes_.append("\xF9\x7E\x00", 3);
        } else if (std::isinf(number)) {
            byte(0xF9);
            byte(number > 0 ? 0x7C : 0xFC);
            byte(0x00);
        } else if (number >= std::numeric_limits<float>::lowest() && number <= std::numeric_limits<float>::max() &&
                   static_cast<double>(static_cast<float>(number)) == number) {
            // The range is tested before the cast, which is undefined for a double beyond a
            // float's range. 0.5 survives the round trip and takes four bytes; 0.1 does not and
            // takes eight.
            byte(0xFA);
            bigEndian(std::bit_cast<std::uint32_t>(static_cast<float>(number)), 4);
        } else {
            byte(0xFB);
            bigEndian(std::bit_cast<std::uint64_t>(number), 8);
        }
    }
    void operator()(const std::string& text) {
        head(3, text.size());
        bytes_ += text;
    }
    void operator()(const Date& date) {
        const std::int64_t count = date.time_since_epoch().count();
        head(2, sizeof count);
        bytes_.append(reinterpret_cast<const char*>(&count), sizeof count);
    }
    void operator()(const std::shared_ptr<Value::List>& list) {
        head(4, list->size());
        for (const Value& item : *list)
            write(item);
    }
    void operator()(const std::shared_ptr<Value::Map>& map) {
        head(5, map->size());
        for (const auto& [key, value] : *map) {
            (*this)(key);
            write(value);
        }
    }

private:
    void byte(unsigned value) { bytes_ += static_cast<char>(value); }
    void bigEndian(std::uint64_t number, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            byte(static_cast<unsigned>((number >> shift) & 0xFF));
    }
    // The top three bits give the kind, the low five the argument or a code for its width. For a
    // text of 500 bytes, 500 is over 23 and 255 but below 65536, so the head is 0x60 + 25 = 0x79,
    // followed by 01 F4.
    void head(unsigned major, std::uint64_t argument) {
        constexpr std::uint64_t INLINE = 23;
        const unsigned type = major << 5;
        if (argument <= INLINE)
            return byte(type + static_cast<unsigned>(argument));
        for (const auto& [extra, width] : {std::pair{24U, 1}, {25U, 2}, {26U, 4}}) {
            if (argument < (std::uint64_t{1} << (width * 8))) {
                byte(type + extra);
                return bigEndian(argument, width);
            }
        }
        // Eight bytes stand apart from the loop, since shifting a 64-bit number by 64 is
        // undefined.
        byte(type + 27);
        bigEndian(argument, 8);
    }

    std::string& bytes_;
};

std::string Value::toCbor() const {
    std::string bytes;
    CborWriter(bytes).write(*this);
    return bytes;
}

std::optional<Value> Value::fromJson(std::string_view text) {
    return ValueReader::readJson(text);
}

std::optional<Value> Value::fromCbor(std::string_view bytes) {
    return ValueReader::readCbor(bytes);
}

} // namespace hd
