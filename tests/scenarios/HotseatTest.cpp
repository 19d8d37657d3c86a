/*
 * Whole local games are played on a simulated device, with Ann in seat 0, further people next and
 * computer players last. Each test stores Ann's options, starts a game through begin, and then
 * grabs figures by seat number, either with the fixture's helpers or with raw touches. Results are
 * read from the players' scores, the cards dealt by GameRun, the profile statistics and the
 * scoreboard. Time passes only as the device is advanced, so waits such as 30 s or 60 s are game
 * time.
 */
#include "game/GameViewController.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainUI.h"
#include "game/utils/FScoreboard.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "support/game/GameFixture.h"
#include "views/GameView.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {
namespace {

struct Hotseat : GameFixture {
    // The options must be in the stored profile before the launch, as the game takes them from
    // there. The numbers in computers choose the computer players, one seat for each.
    void begin(Value::Map options, std::vector<std::string> people, const std::vector<int>& computers = {}) {
        storeProfile("Ann", Value::map(std::move(options)));
        launchToCastle();
        enterLocalGame(std::move(people), computers);
        go();
    }

    static std::vector<int> scores() {
        std::vector<int> all;
        for (const PlayerPtr& seated : GameView::instance().players())
            all.push_back(seated->score());
        return all;
    }

    // Counts on from the right figure and wraps round after the last type. Steps 1 and 2 therefore
    // give two different wrong figures, whichever one is right.
    static FigureType otherThanRight(int step) {
        return FigureType::TYPES[(rightFigure().order + step) % FigureType::COUNT];
    }

    /// Each grabs one card.
    void dealOneEach(int people) {
        for (int index = 0; index < people; ++index)
            grabRight(index);
        waitForCard();
    }
};

using Scores = std::vector<int>;

TEST_F(Hotseat, AGameEndsOnItsLastCardIsStoredAndCanBePlayedAgain) {
    begin({{"cardNumber", 10}}, {}, {1});
    for (int round = 0; round < 10; ++round)
        grabRight();
    waitForScreen(MainUI::GAME_OVER);
    const Value record = ProfileUtil::getActiveProfileStatistics()["Hotseat"];
    EXPECT_EQ(record["wins"].asInt(), 1);
    // One time for each of the ten cards, so no round was lost or counted twice.
    EXPECT_EQ(record["grabsTime"].size(), 10U);
    ASSERT_EQ(FScoreboard("Hotseat").total(), 1) << "computer players are not listed";
    EXPECT_GT(FScoreboard("Hotseat").getScore(0).time, 3) << "the time is that of all rounds";

    device.tap("restart");
    device.advance(2s);
    go();
    // A grab by the computer proves that the restarted game really runs, not merely that its
    // screen is shown.
    waitUntil("the computer to think again", [] { return player(1).holdFigure.has_value(); });
}

struct ComputerLevel : Hotseat, testing::WithParamInterface<int> {};

TEST_P(ComputerLevel, PlaysAGameByItself) {
    // Ann never grabs here, so the two computers have to bring all three cards to an end between
    // them.
    begin({{"cardNumber", 3}, {"countdown", 0}}, {}, {GetParam(), 4});
    waitUntil(
        "the results", [] { return MainUI::activeScreenId() == MainUI::GAME_OVER; }, 60s);
    EXPECT_EQ(GameRun::instance().givenCards().size(), 3U);
    EXPECT_GT(player(1).score() + player(2).score(), 0);
}
INSTANTIATE_TEST_SUITE_P(Hotseat, ComputerLevel, testing::Values(1, 2, 3));

TEST_F(Hotseat, ThreeFlicksAtOnceFeedTheJackpotWhichUndoAndRedoRestore) {
    begin({{"countdown", 3}}, {"Bo", "Cy"});
    dealOneEach(3);
    // Seats 0 and 1 get a wrong figure each and seat 2 the right one.
    const std::array figures{otherThanRight(1), otherThanRight(2), rightFigure()};
    // All three fingers go down before the first one moves, so the figures are held at the same
    // time. They are released in seat order, and both wrong flicks have thus paid into the jackpot
    // before the right one collects it.
    for (int finger = 0; finger < 3; ++finger)
        device.press(pointOn(figures[finger]), finger);
    for (int finger = 0; finger < 3; ++finger) {
        device.moveTo(GameView::instance().playerPositions()[finger], finger);
        device.release(finger);
    }
    // From 1 point each, the two wrong flicks cost 1 apiece. The third player has 1, gains 1 for
    // the card and takes the 2 from the jackpot, which makes 4.
    EXPECT_EQ(scores(), (Scores{0, 0, 4}));

    device.tap(waitFor("pauseBtn"));
    device.tap("undoBtn");
    EXPECT_EQ(scores(), (Scores{1, 1, 1}));
    // The statistics must step back along with the scores on the table.
    EXPECT_EQ(GameViewController::instance().statistics().getAllScore("Cy"), 1);
    device.tap("redoBtn");
    EXPECT_EQ(scores(), (Scores{0, 0, 4}));
    device.tap("undoBtn");
    device.tap("resumeBtn");
    grabRight(0);
    // Ann gains just 1. Had the 2 points of the undone round stayed in the jackpot, she would have
    // 4.
    EXPECT_EQ(scores(), (Scores{2, 1, 1})) << "the jackpot is as it was before the undone round";
}

TEST_F(Hotseat, AFlickThatIsShortSlowOrAtAComputerPutsTheFigureBack) {
    begin({}, {"Bo"}, {1});
    const Point from = pointOn(rightFigure());
    // In turn: too short a way, the right way but over 0.6 s, and a quick grab for seat 2, which
    // is the computer's.
    device.flick(from, from + Point{0, 20});
    device.drag(from, GameView::instance().playerPositions()[0], 0.6s);
    grab(rightFigure(), 2);
    EXPECT_EQ(scores(), (Scores{0, 0, 0}));
    EXPECT_TRUE(device.find(rightFigure().name));
}

TEST_F(Hotseat, AComputerWaitsForTheFigureThatIsBeingDragged) {
    begin({{"isSwipeEnabled", true}, {"isBabyModeEnabled", true}}, {}, {4});
    // The figure is held for 3.2 s in all, with no pause long enough for the computer to take it.
    // Left alone, it needs less than the 1 s that follows.
    for (int attempt = 0; attempt < 8; ++attempt) {
        device.press(pointOn(rightFigure()));
        device.advance(0.4s);
        device.release();
    }
    EXPECT_FALSE(player(1).holdFigure);
    device.advance(1s);
    EXPECT_EQ(player(1).score(), 1);
}

TEST_F(Hotseat, AComputerThinksOnlyWhileTheGameIsShown) {
    begin({}, {}, {4});
    waitForCard();
    device.minimise();
    device.advance(30s);
    device.restore();
    device.advanceFrames();
    // Had the 30 s counted as thinking, the computer would hold a figure by now.
    EXPECT_FALSE(player(1).holdFigure);
    waitUntil(
        "the computer's grab", [] { return player(1).holdFigure.has_value(); }, 1.5s);
}

TEST_F(Hotseat, KnockoutLeavesTheLastPlayerAsTheWinnerWhateverTheScores) {
    begin({{"errorsAllowed", false}}, {"Bo"});
    grabRight(0);
    grabRight(0);
    grabWrong(0);
    waitForScreen(MainUI::GAME_OVER);
    // Ann has two right grabs less one point for the mistake that put her out. She leads 1 to 0
    // and still gets no win, since Bo is the one left.
    EXPECT_EQ(scores(), (Scores{1, 0}));
    EXPECT_EQ(ProfileUtil::getActiveProfileStatistics()["wins"].asInt(), 0);
}

TEST_F(Hotseat, ARoundEndsWhenAllWhoAreStillInHaveGrabbed) {
    begin({}, {"Bo"});
    const CardData first = card();
    // Neither grab is right, so it is the lack of further players, not a winner, that brings the
    // next card.
    grab(otherThanRight(1), 0);
    grab(otherThanRight(2), 1);
    waitForCard();
    EXPECT_NE(card(), first);
}

TEST_F(Hotseat, BabyModeDealsSimpleCardsAndStoresNothing) {
    begin({{"isBabyModeEnabled", true}, {"cardNumber", 10}}, {}, {1});
    // The loop ends when waitForCard reports that no further card comes, which is after the last
    // round.
    while (waitForCard()) {
        EXPECT_TRUE(card().simple());
        grabRight();
    }
    waitForScreen(MainUI::GAME_OVER);
    EXPECT_FALSE(ProfileUtil::getActiveProfileStatistics().contains("gamesCnt"));
    EXPECT_EQ(FScoreboard("Hotseat").total(), 0);
}

TEST_F(Hotseat, CardsTurnedByHandWaitForGo) {
    begin({{"flipCardManually", true}}, {"Bo"});
    const CardData first = card();
    grabRight();
    device.advance(10s);
    EXPECT_EQ(card(), first);
    go();
    EXPECT_NE(card(), first);
}

TEST_F(Hotseat, AResetAtAnyMomentOfTheLastRoundLeavesAQuietTable) {
    begin({{"cardNumber", 2}}, {}, {1});
    // Up to 1.8 s the reset falls after the first of the two cards. From 2.25 s on both cards are
    // grabbed and 2 s are taken off, so a moment of 2.25 s means 0.25 s after the last grab.
    for (Seconds moment = 0s; moment < 5s; moment += 0.45s) {
        grabRight();
        if (moment > 2s)
            grabRight();
        device.advance(moment > 2s ? moment - 2s : moment);
        gameBus().dispatchEvent(GameEvent::GAME_RESET);
        // Taken right after the reset. In the 3 s that follow, nothing left over from the old game
        // may deal a card, open the results or close them.
        const bool resultsWereIn = MainUI::instance().visible();
        const std::size_t dealt = GameRun::instance().givenCards().size();
        device.advance(3s);
        ASSERT_EQ(GameRun::instance().givenCards().size(), dealt) << moment.count();
        ASSERT_EQ(MainUI::instance().visible(), resultsWereIn) << moment.count();
        ASSERT_EQ(scores(), (Scores{0, 0}));
        // Clears the table for the next pass, which starts a new game in the same session.
        MainUI::hide();
        go();
    }
}

TEST_F(Hotseat, TheSixtyFirstCardOfOneKindBeginsANewCycle) {
    begin({{"cardNumber", 120}}, {"Bo"});
    // Goes beyond sixty cards of the kind that true selects. With the card that opened the game
    // this makes 71, so each request was answered.
    for (int dealt = 0; dealt < 70; ++dealt)
        GameViewController::instance().getNewCard(true);
    EXPECT_EQ(GameRun::instance().givenCards().size(), 71U);
}

TEST_F(Hotseat, QuittingLeavesNoMenuOverTheCastle) {
    begin({{"cardNumber", 10}}, {}, {4});
    device.pressKey(Key::Back);
    // The game goes on behind the question whether to quit, and its results arrive while that is
    // still open.
    waitUntil(
        "the results", [] { return MainUI::instance().visible(); }, 60s);
    device.advance(3s);
    device.tap(localize("game.popup.yes"));
    // Tapped at once, while the view is still changing, so the touch has to go unheeded.
    device.tap("settings");
    waitForViewSwitch();
    EXPECT_FALSE(MainUI::instance().visible());
    EXPECT_FALSE(SettingsContainer::isOpen()) << "it takes no touch while the cover comes in";
}

TEST_F(Hotseat, APersonWhoIsAloneAgainTapsAgain) {
    begin({}, {"Bob"});
    EXPECT_TRUE(gameSettings().isSwipeEnabled);
    // Two players, one of them a computer, leave a single person. Swiping, which two people at one
    // device had switched on, goes off again.
    MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, GameConfiguration{.players = 2, .ai = {{"Dozy", 1}}});
    EXPECT_FALSE(gameSettings().isSwipeEnabled);
}

} // namespace
} // namespace hd
