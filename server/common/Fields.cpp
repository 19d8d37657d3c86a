/*
 * Wraps a parsed JSON object and hands out its members by key, each checked for kind and size
 * before the caller sees it. Whatever fails a check leaves as a thrown `Refusal`, so callers need
 * no error paths of their own. The text readers share `shortText`, and `texts` goes through
 * `list`, so its bound on length holds there as well.
 */
#include "server/common/Fields.h"

#include "platform/core/Codecs.h"
#include "server/common/Refusal.h"

#include <fmt/format.h>

namespace hd::server {

namespace {

constexpr std::size_t MAX_TEXT_BYTES = 512;
constexpr std::size_t MAX_LIST_ITEMS = 5001; // a social network's 5,000 friends, and the player

Refusal mustBe(std::string_view key, std::string_view kind) {
    return Refusal(BAD_REQUEST, fmt::format("\"{}\" must be {}.", key, kind));
}

std::string shortText(const Value& value, std::string_view key) {
    // A missing member and one that is not a string both become the empty text here, and so meet
    // the same refusal as an empty one.
    std::string text = value.asString().value_or("");
    if (text.empty() || text.size() > MAX_TEXT_BYTES || text.find('\0') != text.npos)
        throw mustBe(key, "a short text");
    return text;
}

} // namespace

Fields::Fields(Value object) : object_(std::move(object)) {
    if (!object_.isMap())
        throw Refusal(BAD_REQUEST, "A JSON object of at most 32 levels is expected.");
}

Fields Fields::parse(std::string_view json) {
    // Text that does not parse becomes a null value, which the constructor then refuses as no map.
    return Fields(Value::fromJson(json).value_or(Value()));
}

std::string Fields::text(std::string_view key) const {
    return shortText(object_[key], key);
}

int Fields::integer(std::string_view key, int min, int max) const {
    if (const auto number = object_[key].asInt(min, max))
        return *number;
    throw mustBe(key, fmt::format("a whole number from {} to {}", min, max));
}

int Fields::id(std::string_view key) const {
    // A missing member is a bad request, thrown by `text`; a text that is no number, such as
    // "abc", counts as an id that does not exist.
    if (const auto number = parseInt(text(key)))
        return *number;
    throw Refusal(NOT_FOUND, "There is no such id.");
}

const Value& Fields::object(std::string_view key) const {
    if (!object_[key].isMap())
        throw mustBe(key, "an object");
    // The reference points into this object, and must not outlive it.
    return object_[key];
}

const Value::List& Fields::list(std::string_view key) const {
    if (!object_[key].isList())
        throw mustBe(key, "a list");
    if (object_[key].size() > MAX_LIST_ITEMS)
        throw Refusal(TOO_LARGE, fmt::format("\"{}\" is too long.", key));
    return object_[key].items();
}

std::vector<std::string> Fields::texts(std::string_view key) const {
    std::vector<std::string> texts;
    for (const Value& item : list(key))
        texts.push_back(shortText(item, key));
    return texts;
}

} // namespace hd::server
