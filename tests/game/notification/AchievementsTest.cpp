/*
 * Checks what earns an achievement, either by grabbing cards in a running game or by dispatching
 * the event that stands for the deed. The begin call comes first, since it attaches the record
 * that newUnlocks reads and empties; an expectation therefore speaks of what happened since the
 * one before. Counters and unlocked ids belong to the active profile, and some tests write them
 * there directly to start just short of a goal.
 */
#include "NotificationFixture.h"
#include "event/GameActions.h"
#include "game/GameViewController.h"
#include "game/data/GameResult.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/notification/NotificationScroll.h"
#include "game/ui/MainUI.h"
#include "game/ui/renderers/AchievementItemRenderer.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "views/GameView.h"

namespace hd {
namespace {

struct Achievements : NotificationFixture {
    static Value statistics() { return ProfileUtil::getActiveProfileStatistics(); }
    // Reads the state kept in the active profile, so it stays true after newUnlocks has emptied
    // its record and also after a restart.
    static bool isUnlocked(std::string_view id) {
        return ProfileUtil::getActiveProfileAchivements()[id] == Value(Achievement::UNLOCKED);
    }
    // Skips the game and dispatches a result that Ann has won, with one computer player for each
    // level given. A level may be given twice, to seat two computers of the same strength.
    static void announceWinAgainst(std::initializer_list<int> levels) {
        GameResult result{.players = {{.data = {.name = "Ann"}}}, .winner = {.name = "Ann"}};
        for (const int level : levels)
            result.players.push_back({.data = {.name = "Computer", .aiLevel = level}});
        GameActions::dispatchGameAction(GameActionsEvents::GAME_RESULT_UPDATED, result);
    }
    /// With the round time given, as an online room gives it.
    void grabRightAfter(Milliseconds time) {
        waitForCard();
        // The time goes straight to the controller, so a test can set 999 ms exactly instead of
        // having to play that long.
        GameView::instance().controller().giveFigure(0, rightFigure(), time);
    }
};

TEST_F(Achievements, AWonGameIsRewardedOnceAndForGood) {
    begin(Value::map({{"cardNumber", 5}}));
    enterLocalGame({}, {1});
    go();
    for (int card = 0; card < 5; ++card)
        grabRight();
    waitForScreen(MainUI::GAME_OVER);
    // The game is decided, and stored with what it has earned, by the last grab, before its streak is counted.
    EXPECT_EQ(newUnlocks(), (Texts{"grab_1_sec", "win_ai_easy", "5_grabs_no_error", "first_win"}));
    EXPECT_EQ(newMessages(), Texts{"Most cards: you win!"});
    EXPECT_EQ(statistics()["winsAgainstAiLevel1"], Value(1));

    device.restart();
    launchToCastle();
    EXPECT_TRUE(isUnlocked("first_win"));
    enterSurvival();
    go();
    // This grab is as quick as those before the restart, yet no pop-up comes, because its
    // achievement is already stored. The streak goes on too: five grabs before the restart and
    // five after it make ten.
    grabRight();
    EXPECT_TRUE(device.findAll<NotificationScroll>().empty());
    for (int card = 1; card < 5; ++card)
        grabRight();
    EXPECT_TRUE(isUnlocked("10_grabs_no_error")) << "the run goes on from game to game";
}

TEST_F(Achievements, GrabTimesCountByTheSecondAndOnAverageOverTenInOneGame) {
    begin();
    // The streak achievements are marked as earned beforehand, so that the lists below show
    // nothing but grab times.
    ProfileUtil::getActiveProfileAchivements().set("5_grabs_no_error", "unlocked").set("10_grabs_no_error", "unlocked");
    enterSurvival();
    go();
    grabRightAfter(3000ms);
    EXPECT_EQ(newUnlocks(), Texts{"grab_4_sec"});
    grabRightAfter(999ms);
    EXPECT_EQ(newUnlocks(), Texts{"grab_1_sec"});
    // With these seven there are nine grabs, one too few for an average. The tenth makes (3000 +
    // 999 + 8 × 900) / 10 = 1119.9 ms, which is below two seconds but not below one.
    for (int card = 2; card < 9; ++card)
        grabRightAfter(900ms);
    EXPECT_EQ(newUnlocks(), Texts{});
    grabRightAfter(900ms);
    EXPECT_EQ(newUnlocks(), (Texts{"average_grab_2_sec", "average_grab_3_sec", "average_grab_4_sec"}));

    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    go();
    // Grabs from the game before must not help: with its last 900 ms, these nine would already
    // average (900 + 9 × 100) / 10 = 180 ms.
    for (int card = 0; card < 9; ++card)
        grabRightAfter(100ms);
    EXPECT_FALSE(isUnlocked("average_grab_1_sec"));
    grabRightAfter(100ms);
    EXPECT_TRUE(isUnlocked("average_grab_1_sec"));
}

TEST_F(Achievements, OnlyThePlayersOwnRightGrabsOfAFigureCountAndOnlyUpToTen) {
    begin();
    const std::map<std::string_view, std::string_view> ids{{"ghost", "10_ghosts"},
                                                           {"bottle", "10_bottles"},
                                                           {"chair", "10_chairs"},
                                                           {"book", "10_books"},
                                                           {"mouse", "10_mouse"}};
    const auto key = [](FigureType figure) { return fmt::format("scored_{}", figure.name); };
    for (const FigureType figure : FigureType::TYPES)
        statistics().set(key(figure), 9);
    enterLocalGame({"Bob"});
    go();
    grabWrong();
    grab(rightFigure(), 1);
    EXPECT_EQ(newUnlocks(), Texts{});

    // Six cards for five figures mean that at least one figure comes up again. Its count must then
    // stay at 10, where the first grab has brought it from 9.
    for (int card = 0; card < 6; ++card) {
        grabRight();
        EXPECT_TRUE(isUnlocked(ids.at(rightFigure().name)));
        EXPECT_EQ(statistics()[key(rightFigure())], Value(10));
    }
}

TEST_F(Achievements, AWinCountsOnceAgainstEachLevelAtTheTableButNotInBabyMode) {
    begin();
    statistics().set("winsAgainstAiLevel2", 23);
    // The two computers of level 2 count as one win, so 23 becomes 24. The win in baby mode adds
    // nothing, and the next one reaches 25. Counted per computer, the goal would have been reached
    // here already.
    announceWinAgainst({2, 2, 4});
    EXPECT_EQ(newUnlocks(), (Texts{"win_ai_normal", "win_ai_expert"}));
    gameSettings().setBabyMode(true);
    announceWinAgainst({2, 3});
    EXPECT_EQ(newUnlocks(), Texts{});
    gameSettings().setBabyMode(false);
    announceWinAgainst({2});
    EXPECT_EQ(newUnlocks(), Texts{"win_ai_normal_25"});

    gameSettings().setGameMode(GameMode::HotseatOnline);
    announceWinAgainst({});
    device.advance(0.6s);
    EXPECT_EQ(newUnlocks(), Texts{"first_online_win"});
}

TEST_F(Achievements, EachProfileEarnsItsOwn) {
    begin();
    const std::pair<Event<>, std::string> deeds[] = {{UIEvent::FACEBOOK_SHARED, "facebook_share"},
                                                     {UIEvent::TWITTER_SHARED, "twitter_share"},
                                                     {UIEvent::CREDITS_COMPLETE, "read_credits"}};
    for (const std::string name : {"Bob", "Cy"}) {
        ProfileUtil::createProfile(name);
        MainUI::instance().dispatchEvent(UIEvent::PROFILE_CHANGED);
        EXPECT_EQ(ProfileUtil::getActiveProfileAchivements().size(), 45U);
        for (const auto& [event, id] : deeds) {
            // The event is sent twice, but the deed is rewarded once per profile. Cy earns the
            // same again after Bob, and Ann's own profile stays without it.
            MainUI::instance().dispatchEvent(event);
            MainUI::instance().dispatchEvent(event);
            EXPECT_EQ(newUnlocks(), Texts{id});
        }
    }
    ProfileUtil::setActiveProfile("Ann");
    EXPECT_FALSE(isUnlocked("read_credits"));
}

TEST_F(Achievements, TheMenuHasToStayOpenForFiveMinutesOnEnd) {
    begin();
    MainUI::show(MainUI::HELP);
    // Hiding the menu throws these 20 s away. Going from one screen to another does not: 20 s of
    // help and 279 s of records make 299 s, and two more pass the 300.
    device.advance(20s);
    MainUI::hide();
    MainUI::show(MainUI::HELP);
    device.advance(20s);
    MainUI::show(MainUI::RECORDS);
    device.advance(279s);
    EXPECT_EQ(newUnlocks(), Texts{});
    device.advance(2s);
    EXPECT_EQ(newUnlocks(), Texts{"watched_menu_5_mins"});
}

TEST_F(Achievements, TheListNamesThemAllWithTheUnlockedFirst) {
    begin();
    ProfileUtil::getActiveProfileAchivements().set("first_win", "unlocked").set("10_books", "unlocked");
    MainUI::show(MainUI::RECORDS);
    waitForScreen(MainUI::RECORDS);
    device.tap(localize("settings.achivements"));
    waitForScreen(MainUI::ACHIVEMENTS);

    const auto rows = device.findAll<AchievementItemRenderer>();
    const std::pair<std::string, double> expected[] = {
        {"Bookworm: 10 books", 1}, {"Your first win", 1}, {"10 games won", 0.5}};
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        const auto& label = dynamic_cast<const Label&>(rows.at(index)->childAt(0));
        EXPECT_EQ(std::pair(label.text(), label.alpha()), expected[index]);
    }
    for (const Achievement& achievement : Achievement::all())
        EXPECT_NE(Achievement::nameOf(achievement.id), "") << achievement.id;

    device.pressKey(Key::Back);
    waitForScreen(MainUI::RECORDS);
}

} // namespace
} // namespace hd
