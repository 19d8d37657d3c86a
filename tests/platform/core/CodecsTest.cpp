/*
 * Checks the text codecs for round trips and for strictness towards malformed input.
 */
#include "platform/core/Codecs.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

TEST(Codecs, UrlVariablesSurviveAnyText) {
    const UrlVariables form{{"gameData", R"({"a":"b&c=d+e 100%"})"}, {"Nick", "Зоя"}, {"empty", ""}};
    EXPECT_EQ(decodeUrlVariables(encodeUrlVariables(form)), form);
    EXPECT_EQ(decodeUrlVariables("a=b+c\n")->at("a"), "b c");
    // A sign after the percent is refused too, though common number parsers would take "-1".
    for (const char* broken : {"novalue", "a=%", "a=%4", "a=%zz", "a=%-1"})
        EXPECT_FALSE(decodeUrlVariables(broken)) << broken;
}

TEST(Codecs, DatesAreAnHourAheadOfUtcAllYear) {
    using namespace std::chrono;
    // 23:05 UTC becomes 00:05 on the next day. Summer time would have made it 01:05. Dates are
    // written without padding but read with or without it.
    const Date summerNight = sys_days(2026y / June / 30) + 23h + 5min;
    EXPECT_EQ(formatCetDate(summerNight) + " " + formatCetTime(summerNight), "2026-7-1 0:5:0");
    EXPECT_EQ(parseCetDate("2026-07-01 00:05:00"), summerNight);
    for (const char* broken : {"", "2026-2-30", "2026-7", "2026-7-1 24:0:0", "soon"})
        EXPECT_FALSE(parseCetDate(broken)) << broken;
}

TEST(Codecs, NumbersAreWrittenShortAndReadStrictly) {
    EXPECT_EQ(formatNumber(3.0), "3");
    EXPECT_EQ(formatNumber(1234 / 1000.0), "1.234");
    EXPECT_FALSE(parseInt("12px"));
    // The C library would read "inf" as a number; this parser must not.
    EXPECT_FALSE(parseNumber("inf"));
}

TEST(Codecs, IdsHaveTheirShapeAndDiffer) {
    EXPECT_TRUE(isUuid(makeUuid()));
    EXPECT_NE(makeUuid(), makeUuid());
    EXPECT_FALSE(isUuid(makeUuid() + "0"));
}

} // namespace
} // namespace hd
