#include "platform/core/Value.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

TEST(Value, CborKeepsNestingDatesAndInfinity) {
    const Value stored = Value::map({{"first", Date(1'700'000'000'123ms)},
                                     {"times", Value::list({std::numeric_limits<double>::infinity(), 0.1, -3})},
                                     {"inner", Value::map({{"on", true}, {"name", "Зоя"}, {"none", nullptr}})}});
    EXPECT_EQ(Value::fromCbor(stored.toCbor()), stored);
    EXPECT_EQ(stored["times"].toJson(), "[null,0.1,-3]");
}

TEST(Value, CopiesShareAndClonesDoNot) {
    Value profile = Value::map();
    Value settings = profile.mapAt("settings");
    const Value before = profile.clone();
    settings.set("countdown", 3);
    EXPECT_EQ(profile["settings"]["countdown"].asInt(), 3);
    EXPECT_TRUE(before["settings"]["countdown"].isNull());
}

TEST(Value, WrongTypeOrRangeReadsAsAbsent) {
    const Value record = *Value::fromJson(R"({"text": "3", "whole": 3.0, "half": 3.5, "huge": 1e300})");
    EXPECT_EQ(record["whole"].asInt(1, 4), 3);
    EXPECT_FALSE(record["whole"].asInt(1, 2));
    for (const char* key : {"text", "half", "huge", "missing"})
        EXPECT_FALSE(record[key].asInt()) << key;
    EXPECT_TRUE(record["text"]["deeper"].at(2).isNull());
}

TEST(Value, RefusesMalformedAndBottomlessInput) {
    EXPECT_FALSE(Value::fromJson("{\"a\":"));
    EXPECT_FALSE(Value::fromJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(Value::fromCbor(""));
    EXPECT_FALSE(Value::fromCbor(std::string(100'000, '\x81')));
    for (const char* before : {"", "\x81", "\xA1", "\xA1\x60", "\x82\x01", "\x82\x9F\xFF"}) {
        for (const char stringInPieces : {'\x5F', '\x7F'})
            EXPECT_FALSE(Value::fromCbor(before + std::string(1'000'000, stringInPieces)));
    }
}

} // namespace
} // namespace hd
