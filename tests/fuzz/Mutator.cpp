/*
 * Parses an input as JSON, changes a few of its values in place and writes it out again. The
 * values are gathered first, each beside its container, and these are handles to the tree, so a
 * change through one shows in the root. Input without entries, and results that outgrow the room,
 * go to libFuzzer's own byte mutation instead.
 */
#include "fuzz/Mutator.h"

#include <algorithm>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace hd {
namespace {

/// A large input gets several changes at a time: up to one for so many of its values.
constexpr int VALUES_PER_CHANGE = 25;
constexpr int DEEPEST_NESTING = 30;
constexpr std::size_t TEXT_GROWTH = 16;

const Value::List& extremes() {
    static const Value list = *Value::fromJson(R"([null, true, false, [], {}, [null], [[]], [{}],
        0, 1, -1, 2, 7, 0.5, 1000000, 2147483647, -2147483648, 4294967296, 9223372036854775807, -9223372036854775808,
        1e308, -1e308, 1e-320, "", " ", "\u0000", "\n", ";", "{}", "{0}", "%", "<b>", "../x", "\u202e\u0301\ud83d\udc7b",
        "-1", "1e308", "0-1-1", "9999-12-31 23:59:59"])");
    return list.items();
}

// The buffer is widened to `room` first, as libFuzzer writes in place, then cut to the size it
// returns. Bytes beyond `room` are dropped.
std::string mutateBytes(std::string bytes, std::size_t room) {
    const std::size_t size = std::min(bytes.size(), room);
    bytes.resize(room);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, room));
    return bytes;
}

/// Every value below `value`, and for each the list or map that holds it.
void collect(const Value& value, std::vector<Value>& all, std::vector<Value>& holders) {
    const auto visit = [&](const Value& part) {
        all.push_back(part);
        // A container is listed once per child, so one with ten values is picked ten times as
        // often as one with a single value.
        holders.push_back(value);
        collect(part, all, holders);
    };
    std::ranges::for_each(value.items(), visit);
    std::ranges::for_each(value.entries(), visit, &Value::Map::value_type::second);
}

} // namespace

std::string Mutator::mutate(std::string input, std::size_t room) {
    const Value root = Value::fromJson(input).value_or(Value());
    if (root.size() == 0 || random_.chance(0.03))
        return mutateBytes(std::move(input), room);

    std::vector<Value> all;
    std::vector<Value> holders;
    collect(root, all, holders);
    // With 60 values, `below(3)` gives 0 to 2, and the loop runs one to three times.
    for (int more = random_.below(1 + static_cast<int>(all.size()) / VALUES_PER_CHANGE); more >= 0; --more)
        change(*anyOf(holders), all);
    const std::string json = root.toJson();
    return json.size() <= room ? json : mutateBytes(std::move(input), room);
}

void Mutator::change(Value container, const std::vector<Value>& all) {
    // An earlier change in the same run may have emptied it, and `anyOf` needs at least one item.
    if (container.size() == 0)
        return;
    const bool removes = random_.chance(0.1);
    if (container.isMap()) {
        // Copies the pair, since erasing or setting the entry would touch what a reference points
        // to.
        const auto [key, old] = *anyOf(container.entries());
        if (removes)
            container.erase(key);
        else
            container.set(key, replacement(old, all));
        return;
    }
    Value::List& items = container.editItems();
    const auto item = anyOf(items);
    if (removes)
        items.erase(item);
    else if (random_.chance(0.5))
        items.insert(item, anyOf(items)->clone());
    else
        *item = replacement(*item, all);
}

Value Mutator::replacement(const Value& old, const std::vector<Value>& all) {
    // Without the clone, a list could end up inside itself, and writing it as JSON would not end.
    if (random_.chance(0.2))
        return anyOf(all)->clone();
    if (random_.chance(0.03)) {
        Value nested = old.clone();
        // Wraps the value in 1 to 30 lists.
        for (int levels = random_.below(DEEPEST_NESTING); levels >= 0; --levels)
            nested = Value::list({nested});
        return nested;
    }
    if (const auto text = old.asString(); text && random_.chance(0.6))
        return mutateBytes(*text, text->size() + TEXT_GROWTH);
    // Moves the number by -3 to 3, in 64 bits so that the largest `int` does not overflow.
    if (const auto number = old.asInt(); number && random_.chance(0.3))
        return std::int64_t{*number} + random_.below(7) - 3;
    // Mostly one of the same kind: a value of another kind gets no further than the first check.
    Value extreme = *anyOf(extremes());
    // A number that drew something else draws again four times in five, so other kinds still get
    // through at times.
    while (old.asNumber() && !extreme.asNumber() && random_.chance(0.8))
        extreme = *anyOf(extremes());
    return extreme.clone();
}

} // namespace hd
