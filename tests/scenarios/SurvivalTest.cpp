/*
 * Ann plays Survival alone against a time limit for each card, and most tests measure when the
 * game ends. SetUp starts the game and records each GAME_OVER in ending, on which waitForTheEnd
 * waits. After that event an offer to go on is still open, and only declineTheOffer leads to the
 * results, where the stored statistics and the scoreboard are read. All times come from the
 * scheduler's clock, which moves with the device and not with real time.
 */
#include "event/GameActions.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/GameResult.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainUI.h"
#include "game/utils/FScoreboard.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "support/game/GameFixture.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/SettingsContainer.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

struct Survival : GameFixture {
    Scope listening;
    std::optional<GameEventSurvival> ending;

    void SetUp() override {
        launchToCastle();
        enterSurvival();
        // Registered before the game starts, so that its end cannot be missed.
        gameBus().addEventListener(GameEvent::GAME_OVER, &listening, [this](GameEventSurvival how) { ending = how; });
        go();
    }

    // Returns the time from this call to the end, not from the start of the card. The value in
    // ending stays set, so a test that waits for a second end has to reset it first.
    Seconds waitForTheEnd() {
        const Milliseconds since = scheduler().now();
        waitUntil("the end", [this] { return ending.has_value(); });
        return scheduler().now() - since;
    }

    // Back turns the offer down, once it has had 2 s to appear.
    void declineTheOffer() {
        device.advance(2s);
        device.pressKey(Key::Back);
        waitForScreen(MainUI::GAME_OVER);
    }
};

TEST_F(Survival, TheLimitFallsToOneSecondAfterSixtyThreeRightGrabs) {
    int levelUps = 0;
    GameRun::instance().addEventListener(GameEvent::SURVIVAL_LEVEL_UP, &listening, [&] { ++levelUps; });
    for (int grab = 0; grab < 63; ++grab)
        grabRight();
    ASSERT_TRUE(waitForCard());
    // Seven levels in 63 grabs, or one for every nine on average.
    EXPECT_EQ(levelUps, 7);
    EXPECT_EQ(player().score(), 63);
    EXPECT_LT(waitForTheEnd(), 1s);
    EXPECT_TRUE(ending->timerCompleted);
    EXPECT_GT(player().bonus(), 0) << "quick grabs in a row make a chain";

    // Includes the bonus, unlike the 63 of score(). This sum is what the statistics and the
    // scoreboard have to hold.
    const int total = player().allScore();
    declineTheOffer();
    EXPECT_EQ(ProfileUtil::getActiveProfileStatistics()["Survival"]["maxScore"].asInt(), total);
    EXPECT_EQ(FScoreboard("Survival").getScore(0).score, total);
}

TEST_F(Survival, TheFirstCardAllowsNineSecondsAndAPauseStopsTheClock) {
    device.advance(5s);
    openCornerMenu();
    EXPECT_FALSE(device.find("card")) << "a paused card cannot be studied";
    device.advance(20s);
    // The card had 4 s left when the menu opened, so a clock that ran on would have been heard
    // within these 20 s.
    EXPECT_THAT(device.soundsPlayed(), testing::Not(testing::Contains("clock")));
    device.pressKey(Key::Back);
    // 9 s less the 5 s used before the pause.
    EXPECT_NEAR(waitForTheEnd().count(), 4, 0.1);
    EXPECT_THAT(device.soundsPlayed(), testing::Contains("clock"));
}

TEST_F(Survival, AGameInTheBackgroundWaitsForItsPlayer) {
    device.advance(5s);
    device.minimise();
    device.advance(1min);
    device.restore();
    device.advance(1s);
    // 6 s of play are over. If the minute away counted, the nine seconds would long be up.
    EXPECT_FALSE(ending);
    grab(rightFigure());
    const auto& grabs = GameViewController::instance().statistics().getGrabsTime("Ann");
    ASSERT_EQ(grabs.size(), 1U);
    EXPECT_NEAR(Seconds(grabs[0].time).count(), 6, 0.1) << "the time in the background is no time of play";
}

TEST_F(Survival, TheMenuBetweenTwoCardsLeavesTheNextCardItsTime) {
    grabRight();
    const CardData first = card();
    // The data of the next card is set before that card can be played. Both presses of Menu
    // therefore fall into the gap between the two cards.
    waitUntil("the next card", [&] { return card() != first; });
    device.pressKey(Key::Menu);
    device.pressKey(Key::Menu);
    ASSERT_FALSE(SettingsContainer::isOpen());
    ASSERT_TRUE(waitForCard());
    // The card's clock runs from the right grab until the last card has turned away, and from the return of the
    // figures.
    EXPECT_NEAR(waitForTheEnd().count(), 8.5, 0.1);
}

// The menu may be closed while the figures of a decided round still land: their card has had its time.
TEST_F(Survival, ClosingTheMenuBetweenTwoCardsShowsNoDecidedCardAgain) {
    gameSettings().backCounterTimerCount = 3; // so that the card takes time to turn
    // Each pair gives the frames from the grab to the opening of the menu and the frames it stays
    // open. {0, 6} opens it at once, while {15, 12} closes it 27 frames after the grab.
    for (const auto [afterGrab, open] : {std::pair{0, 6}, {9, 6}, {0, 12}, {15, 12}}) {
        SCOPED_TRACE(fmt::format("opened {} frames after the grab, for {}", afterGrab, open));
        grabRight();
        const CardData decided = card();
        device.advanceFrames(afterGrab);
        device.pressKey(Key::Menu);
        device.advanceFrames(open);
        device.pressKey(Key::Menu);
        for (int frame = 0; frame < 40; ++frame) {
            const CardPlace& place = *globalVars().cardPlace;
            // Checked frame by frame, because a decided card that came back for a single frame
            // would be missed by a look at the end.
            ASSERT_FALSE(place.visible() && place.face().visible() && place.face().data() == decided) << frame;
            device.advanceFrames();
        }
        ASSERT_TRUE(waitForCard());
    }
}

TEST_F(Survival, AWrongGrabCostsNoPointAndEndsTheGame) {
    grabRight();
    grabWrong();
    waitForTheEnd();
    EXPECT_TRUE(ending->wrongAnswer);
    declineTheOffer();
    const Value stored = ProfileUtil::getActiveProfileStatistics();
    // The point of the right grab is still there after the wrong one.
    EXPECT_EQ(stored["maxScore"].asInt(), 1);
    EXPECT_EQ(stored["Survival"]["wrongAns"].asInt(), 1);
    EXPECT_FALSE(stored.contains("wins"));
}

TEST_F(Survival, AnOfferLeftOpenIsNoTimeOfPlay) {
    std::optional<double> elapsed;
    Milliseconds span{};
    // The result is announced again when it changes, so these variables end up with the values of
    // the final one.
    GameActions::addEventListener(GameActionsEvents::GAME_RESULT_UPDATED, &listening, [&](const GameResult& result) {
        const StatisticResult& own = result.players.front().statisticResult;
        elapsed = own.elapsedTime;
        span = own.endTime - own.startTime;
    });
    waitForTheEnd();
    device.advance(40s);
    device.tap(localize("save_me"));
    // Without this the next wait would be satisfied by the first end, and the second card would
    // not run out.
    ending.reset();
    waitForTheEnd();
    device.advance(40s);
    declineTheOffer();
    // Two cards of nine seconds each, both left to run out.
    ASSERT_TRUE(elapsed.has_value());
    // Of about 100 s on the clock, the 40 s before the offer was accepted, the 40 s after the
    // second end and the 2 s in declineTheOffer must not be counted.
    EXPECT_NEAR(*elapsed, 18, 0.1);
    EXPECT_NEAR(FScoreboard("Survival").getScore(0).time, 18, 0.1);
    EXPECT_NEAR(Seconds(span).count(), 18, 0.1) << "the uploaded start and end, too";
}

TEST_F(Survival, ACardThatIsGrabbedWhileTheLastFigureReturnsIsStillTimed) {
    grabRight();
    const CardData first = card();
    waitUntil("the next card", [&] { return card() != first; });
    // The new card is out, but the figure of the last grab is still on its way back.
    device.advance(0.1s);
    grab(rightFigure());
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(player().score(), 2);
    // The third card runs out after its usual nine seconds at most, so the early grab has not left
    // it without a clock.
    EXPECT_LT(waitForTheEnd(), 9.1s);
}

TEST_F(Survival, AFlickThatEndsAfterTheTimeIsUpWinsNothing) {
    // Ann is alone and would otherwise grab by tapping, but this needs a finger that stays down.
    gameSettings().isSwipeEnabled = true;
    // Leaves 0.3 s of the first card's nine, too little for the flick to end in time.
    device.advance(8.7s);
    const Point from = pointOn(rightFigure());
    device.press(from);
    waitForTheEnd();
    device.moveTo(from - Point{60, 60});
    device.release();
    EXPECT_EQ(player().score(), 0);
}

} // namespace
} // namespace hd
