#include "game/multiplayer/world/WorldCup.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

using Type = CupNotice::Type;

TEST(WorldCup, SortsWhatItCanReadAndSkipsTheRest) {
    const auto ranks = WorldCup::readRanks(R"([{"Rank": "10", "Nick": "Ann", "SCORE": 4, "TourPoints": "30"}, 5,
        {"Rank": "first", "Nick": "Cy"}, {"Nick": "Di"}, {"Rank": 9, "Nick": "Ann"}, {"Rank": 11, "Nick": "ann"}])");
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(std::tie(ranks[1].rank, ranks[1].score, ranks[1].cupPoints), std::tuple("10", "4", "30"));
    EXPECT_EQ(WorldCup::rowOf(ranks, "Ann"), 1);
    EXPECT_EQ(WorldCup::rowOf(ranks, "Cy"), std::nullopt);

    const CupCalendar calendar = WorldCup::readCalendar(R"([
        {"StartDate": "2027-10-01", "EndDate": "2027-10-02 18:00:00", "PID": 20271001},
        {"StartDate": "soon", "EndDate": "2027-01-01"}, {"StartDate": "2027-01-01"},
        {"StartDate": "2027-9-1", "EndDate": "2027-9-2", "PID": "autumn"}])");
    ASSERT_EQ(calendar.events().size(), 2u);
    EXPECT_EQ(calendar.events()[1].pid, "20271001");

    for (const std::string_view json : {"", "[{", R"({"Rank": 1})"})
        EXPECT_TRUE(WorldCup::readRanks(json).empty() && WorldCup::readCalendar(json).events().empty()) << json;
}

TEST(WorldCup, ChoosesTheNoticeOfTheMoment) {
    const auto event = [](const char* pid, int startHour, int endHour) {
        return CupEvent{pid, "Open", Date(startHour * 1h), Date(endHour * 1h), {}, {}};
    };
    const CupCalendar calendar({event("d", 210, 220), event("b", 20, 40), event("a", 10, 30), event("c", 200, 205)});
    const std::tuple<Milliseconds, Type, std::string_view> cases[] = {
        {9h, Type::SeasonAhead, "a"},    {10h, Type::Running, "a"}, {30h, Type::Running, "a"},
        {30h + 1ms, Type::Running, "b"}, {152h, Type::Soon, "c"},   {162h, Type::Soon, "d"}};
    for (const auto& [now, type, pid] : cases) {
        const CupNotice notice = calendar.noticeAt(Date(now)).value();
        EXPECT_TRUE(notice.type == type && notice.event.pid == pid) << now.count();
    }
    EXPECT_FALSE(calendar.noticeAt(Date(152h - 1ms)));
    EXPECT_FALSE(calendar.noticeAt(Date(221h)));
    EXPECT_FALSE(CupCalendar().noticeAt({}));
}

} // namespace
} // namespace hd
