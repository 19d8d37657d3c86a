/*
 * Checks how the cup's ranks and calendar are read, which notice is due at a given time, and how
 * the cup's popups behave on the running game's screen. The first two tests work on plain data:
 * JSON text goes in, and sorted rows or a notice come out. The others launch the game on a
 * simulated device, put a popup up directly, advance the clock by a second and look for texts and
 * objects on the stage.
 */
#include "game/multiplayer/world/WorldCup.h"
#include "event/ContainerInitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/WorldCupPointsPopup.h"
#include "game/ui/screens/WorldCupPopup.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Check.h"
#include "support/game/GameFixture.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

using Type = CupNotice::Type;

TEST(WorldCup, SortsWhatItCanReadAndSkipsTheRest) {
    // The entries kept are ranks 10, 9 and 11. They are sorted as numbers, since as text "10"
    // would come before "9", yet their fields are handed out as text whether the JSON held a
    // number or a string.
    const auto ranks = WorldCup::readRanks(R"([{"Rank": "10", "Nick": "Ann", "SCORE": 4, "TourPoints": "30"}, 5,
        {"Rank": "first", "Nick": "Cy"}, {"Nick": "Di"}, {"Rank": 9, "Nick": "Ann"}, {"Rank": 11, "Nick": "ann"}])");
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(std::tie(ranks[1].rank, ranks[1].score, ranks[1].cupPoints), std::tuple("10", "4", "30"));
    // Ann has rows 0 and 1, with ranks 9 and 10, and the later one is found. The match heeds case,
    // or "ann" in row 2 would be the answer.
    EXPECT_EQ(WorldCup::rowOf(ranks, "Ann"), 1);
    EXPECT_EQ(WorldCup::rowOf(ranks, "Cy"), std::nullopt);

    const CupCalendar calendar = WorldCup::readCalendar(R"([
        {"StartDate": "2027-10-01", "EndDate": "2027-10-02 18:00:00", "PID": 20271001},
        {"StartDate": "soon", "EndDate": "2027-01-01"}, {"StartDate": "2027-01-01"},
        {"StartDate": "2027-9-1", "EndDate": "2027-9-2", "PID": "autumn"}])");
    // An event needs two readable dates, while its PID may be a number or a word and a day may
    // lack its leading zero. The September event sorts first, which leaves 20271001 at index 1.
    ASSERT_EQ(calendar.events().size(), 2u);
    EXPECT_EQ(calendar.events()[1].pid, "20271001");

    for (const std::string_view json : {"", "[{", R"({"Rank": 1})"})
        EXPECT_TRUE(WorldCup::readRanks(json).empty() && WorldCup::readCalendar(json).events().empty()) << json;
}

TEST(WorldCup, ChoosesTheNoticeOfTheMoment) {
    const auto event = [](const char* pid, int startHour, int endHour) {
        return CupEvent{pid, "Open", Date(startHour * 1h), Date(endHour * 1h), {}, {}};
    };
    // The events are given out of order on purpose, and a and b overlap from 20h to 30h.
    const CupCalendar calendar({event("d", 210, 220), event("b", 20, 40), event("a", 10, 30), event("c", 200, 205)});
    // An event still runs at the very millisecond of its end, so a gives way to b at 30h + 1ms.
    // Soon begins 48 hours before a start: 200h - 48h = 152h for c, and 210h - 48h = 162h for d,
    // which then displaces c although c starts earlier.
    const std::tuple<Milliseconds, Type, std::string_view> cases[] = {
        {9h, Type::SeasonAhead, "a"},    {10h, Type::Running, "a"}, {30h, Type::Running, "a"},
        {30h + 1ms, Type::Running, "b"}, {152h, Type::Soon, "c"},   {162h, Type::Soon, "d"}};
    for (const auto& [now, type, pid] : cases) {
        const CupNotice notice = calendar.noticeAt(Date(now)).value();
        EXPECT_TRUE(notice.type == type && notice.event.pid == pid) << now.count();
    }
    // Between b's end at 40h and the 48 hours before c there is nothing to announce.
    EXPECT_FALSE(calendar.noticeAt(Date(152h - 1ms)));
    EXPECT_FALSE(calendar.noticeAt(Date(221h)));
    EXPECT_FALSE(CupCalendar().noticeAt({}));
}

class CupNoticeTest : public GameFixture {
protected:
    static void showNotice(Type type, std::string category) {
        const Date now = scheduler().date();
        // The type is given by hand and the calendar is not asked, so the dates need only suit the
        // countdown: a running event began an hour ago, and any other starts in 119 hours.
        const CupEvent event{"7", std::move(category), now + (type == Type::Running ? -1h : 119h), now + 200h};
        globalVars().hintsContainer->add<WorldCupPopup>(CupNotice{type, event});
    }

    /// How many hints are open, and how many of them lie over the notice's box, the only way to be rid of it for good.
    std::pair<int, int> hintsOverTheBox() {
        // The notice must be on the stage with its box, because both are used below without a test
        // for their absence.
        const auto* notice = device.find<WorldCupPopup>();
        const std::vector<DisplayObject*> shown = device.shownObjects();
        const auto box = std::ranges::find_if(shown, [notice](const DisplayObject* each) {
            return dynamic_cast<const Check*>(each) && notice->contains(*each);
        });
        int open = 0;
        int over = 0;
        // A hint counts as over the box when it comes later in the list of shown objects, which
        // stands for lying above, and when their bounds also meet. A hint beneath the box or
        // beside it is merely open.
        for (auto above = shown.begin(); above != shown.end(); ++above) {
            if (dynamic_cast<const Callout*>(*above)) {
                ++open;
                over += above > box && (*above)->globalBounds().intersects((*box)->globalBounds());
            }
        }
        return {open, over};
    }
};

TEST_F(CupNoticeTest, SaysWhatItCountsToInThePlayersLanguageAndNoHintCoversItsBox) {
    // The profile has to be stored before the launch for the game to come up in its language.
    storeProfile("Ann", Value::map({{"locale", "ru_RU"}}));
    useScreen({1280, 800});
    launchToCastle();
    showNotice(Type::Running, "Classic");
    MainUI::instance().dispatchEvent(UIEvent::SHOW_START_SCREEN_HINTS);
    device.advance(1s);
    EXPECT_TRUE(device.find("Кубок мира «Классика»"));
    EXPECT_TRUE(device.find("До конца"));
    const auto [open, over] = hintsOverTheBox();
    // Without an open hint the next check would pass and prove nothing.
    EXPECT_GT(open, 0);
    EXPECT_EQ(over, 0);
}

TEST_F(CupNoticeTest, AnUnknownCategoryStaysAsTheServerWroteIt) {
    launchToCastle();
    showNotice(Type::SeasonAhead, "Winter Gala");
    device.advance(1s);
    EXPECT_TRUE(device.find(localize("world_cup.starts_in")));
    showNotice(Type::Soon, "Winter Gala");
    device.advance(1s);
    EXPECT_TRUE(device.find(localize("world_cup") + " Winter Gala"));
}

TEST_F(CupNoticeTest, TheScoreOfARoundStaysWithTheTable) {
    launchToCastle();
    enterSurvival();
    MainUI::showPopup<WorldCupPointsPopup>(2);
    device.advance(1s);
    // The points popup is still up when the return to the start screen is announced, and it must
    // be gone once the views have switched.
    ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
    waitForViewSwitch();
    EXPECT_FALSE(device.find<WorldCupPointsPopup>());
}

} // namespace
} // namespace hd
