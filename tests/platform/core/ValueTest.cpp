/*
 * Checks the dynamic value type: its two stored forms, sharing between copies, lenient reading of
 * fields and refusal of bad input.
 */
#include "platform/core/Value.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hd {
namespace {

TEST(Value, CborKeepsNestingDatesAndInfinity) {
    const Value stored = Value::map({{"first", Date(1'700'000'000'123ms)},
                                     {"times", Value::list({std::numeric_limits<double>::infinity(), 0.1, -3})},
                                     {"inner", Value::map({{"on", true}, {"name", "Зоя"}, {"none", nullptr}})}});
    EXPECT_EQ(Value::fromCbor(stored.toCbor()), stored);
    // JSON has no infinity, so it is written as null; CBOR keeps it.
    EXPECT_EQ(stored["times"].toJson(), "[null,0.1,-3]");
}

// Stored files stay byte for byte as they were, though the game writes them itself, faster than the JSON library does.
TEST(Value, CborIsWrittenAsTheJsonLibraryWritesIt) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    // Lengths and numbers stand on both sides of the points where CBOR needs a longer header, such
    // as 23 and 24. 0.5 fits a single-precision float and 0.1 does not. The library sorts map
    // keys, so "a" must be written before "b".
    Value all = Value::list({nullptr, true, false, 1e300, 0.5, 0.1, -INFINITE, INFINITE, std::nan(""),
                             std::string(23, 'a'), std::string(24, 'b'), std::string(70'000, 'c'),
                             Value::map({{"b", 1}, {"a", Value::list(Value::List(300, Value::map()))}})});
    for (const std::int64_t number : {0LL, 23LL, 24LL, 255LL, 256LL, 65'535LL, 65'536LL, 4'294'967'295LL,
                                      4'294'967'296LL, -1LL, -24LL, -25LL, -256LL, -257LL, -4'294'967'297LL})
        all.push(number);
    const std::string bytes = all.toCbor();
    // Reading and rewriting by the library changes nothing only if every header was already in the
    // library's form.
    const std::vector<std::uint8_t> again = nlohmann::json::to_cbor(nlohmann::json::from_cbor(bytes));
    EXPECT_EQ(std::string(again.begin(), again.end()), bytes);
}

TEST(Value, CopiesShareAndClonesDoNot) {
    Value profile = Value::map();
    // mapAt puts the missing map into profile, and settings is a handle to that same map, so the
    // later change shows in profile but not in the clone.
    Value settings = profile.mapAt("settings");
    const Value before = profile.clone();
    settings.set("countdown", 3);
    EXPECT_EQ(profile["settings"]["countdown"].asInt(), 3);
    EXPECT_TRUE(before["settings"]["countdown"].isNull());
}

TEST(Value, WrongTypeOrRangeReadsAsAbsent) {
    const Value record = *Value::fromJson(R"({"text": "3", "whole": 3.0, "half": 3.5, "huge": 1e300})");
    EXPECT_EQ(record["whole"].asInt(1, 4), 3);
    // 3 lies above the upper bound of 2, so it reads as absent and is not clamped.
    EXPECT_FALSE(record["whole"].asInt(1, 2));
    for (const char* key : {"text", "half", "huge", "missing"})
        EXPECT_FALSE(record[key].asInt()) << key;
    // Looking into something that is no container gives null at every step.
    EXPECT_TRUE(record["text"]["deeper"].at(2).isNull());
}

TEST(Value, RefusesMalformedAndBottomlessInput) {
    EXPECT_FALSE(Value::fromJson("{\"a\":"));
    // The brackets match, so it is the depth that is refused; unlimited recursion would exhaust
    // the stack.
    EXPECT_FALSE(Value::fromJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(Value::fromCbor(""));
    EXPECT_FALSE(Value::fromCbor(std::string(100'000, '\x81')));
    // The prefixes place the nested strings at different spots in a document, as the limit has to
    // hold in each.
    for (const char* before : {"", "\x81", "\xA1", "\xA1\x60", "\x82\x01", "\x82\x9F\xFF"}) {
        for (const char stringInPieces : {'\x5F', '\x7F'})
            EXPECT_FALSE(Value::fromCbor(before + std::string(1'000'000, stringInPieces)));
    }
}

} // namespace
} // namespace hd
