#include "game/menus/MenuFixture.h"
#include "game/ui/control/RankTable.h"
#include "game/ui/screens/WorldCupEventsTab.h"
#include "game/ui/screens/WorldCupScreen.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Scheduler.h"
#include "platform/display/text/TextField.h"

namespace hd {

namespace {

using Records = MenuFixture;

constexpr std::string_view NO_DATA = "Nothing here yet. Play a game!";

TEST_F(Records, ShowWhatWasPlayedAndLeadBackToTheResults) {
    launchToCastle();
    enterSurvival();
    loseSurvivalAfter(1);
    decline();
    device.tap("restart");
    loseSurvivalAfter(3);
    const std::string best = std::to_string(player().allScore());
    decline();

    tapTo("cup", MainUI::RECORDS);
    tapTo("Statistics", MainUI::STATISTICS);
    EXPECT_FALSE(device.find("close_button"));
    EXPECT_EQ(textOf("statistics.games_played"), "2");
    EXPECT_EQ(textOf("statistics.max_score"), best);
    EXPECT_EQ(textOf("statistics.right"), "4");
    EXPECT_EQ(textOf("statistics.wrong"), "2");
    EXPECT_FALSE(device.find("Wins"));
    device.tap("Vs World");
    EXPECT_TRUE(device.find(NO_DATA));
    EXPECT_FALSE(device.find("Games played"));

    tapTo("back_button", MainUI::RECORDS);
    tapTo("Best scores", MainUI::LOCAL_SCOREBOARD);
    const std::vector<RankData>& ranks = device.find<RankTable>()->ranks();
    ASSERT_EQ(ranks.size(), 2U);
    EXPECT_THAT(ranks.front(), testing::FieldsAre("1", "Ann", best, true));
    EXPECT_TRUE(device.find(best));
    device.tap("Multiplayer");
    EXPECT_TRUE(device.find(NO_DATA));

    tapTo("back_button", MainUI::RECORDS);
    tapTo("back_button", MainUI::GAME_OVER);
}

TEST_F(Records, StatisticsCopeWithGamesWithoutGrabsAndWithMissingFigures) {
    launchToCastle();
    const auto grab = [](int time) { return Value::map({{"time", time}}); };
    ProfileUtil::updateActiveProfileStatistics(
        Value::map({{"Survival", Value::map({{"grabsTime", Value::list({grab(400), grab(1251)})}})},
                    {"Hotseat", Value::map({{"fastestAns", std::numeric_limits<double>::infinity()},
                                            {"longestAns", 0},
                                            {"grabsTime", Value::list()}})}}));
    openFromCorner("cup", MainUI::RECORDS);
    EXPECT_FALSE(device.find("back_button"));
    tapTo("Statistics", MainUI::STATISTICS);
    EXPECT_EQ(textOf("statistics.average"), "0.825 s");

    device.tap("Multiplayer");
    EXPECT_EQ(textOf("statistics.fastest"), " - ");
    EXPECT_EQ(textOf("statistics.longest"), "0 s");
    EXPECT_EQ(textOf("statistics.average"), "0 s");
    EXPECT_EQ(textOf("statistics.wins"), "0");
    closeMenu();
}

TEST_F(Records, TheCalendarDrawsItsDatesAlikeWhetherOrNotTheyGiveATime) {
    launchToCastle();
    MainUI::records().worldCupScreenData.curTabScreenId = WorldCupScreen::EVENTS;
    MainUI::show(MainUI::WORLD_CUP);
    waitForScreen(MainUI::WORLD_CUP);
    const Date start = scheduler().date();
    device.find<WorldCupEventsTab>()->showCalendar(
        CupCalendar({{"spring", "Grand Slam", start, start + 168h, "2027-03-20", "2027-03-28"},
                     {"eve", "Open", start + 170h, start + 175h, "2027-10-31 18:00:00", "2027-10-31 23:59:59"}}));
    for (const Size screen : {Size{1280, 800}, Size{720, 1280}}) {
        device.resize(screen);
        device.advance(0.5s);
        std::set<double> sizes;
        for (const TextField* cell : device.findAll<TextField>()) {
            if (cell->text().starts_with("2027-"))
                sizes.insert(std::round(cell->layout().lineHeight() * cell->globalTransform().a * 100));
        }
        EXPECT_EQ(sizes.size(), 1U) << screen.width;
    }
}

} // namespace

} // namespace hd
