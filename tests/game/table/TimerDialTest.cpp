/*
 * Checks the round timer over the card and the chain bonus that shares its place. The first test
 * reads the dial from screenshots; the others let device time pass and watch when a chain's bonus
 * reaches the player's account. Until its window closes or something ends the chain, a bonus is
 * pending and the player's total does not show it.
 */
#include "event/GameBus.h"
#include "game/table/TableFixture.h"
#include "game/ui/MainUI.h"
#include "views/game_view/BonusGame.h"
#include "views/game_view/BonusRing.h"
#include "views/game_view/GameTimerView.h"

namespace hd {
namespace {

using TimerDial = TableFixture;

TEST_F(TimerDial, StandsOverTheCardInTheFirstGameAndFillsClockwise) {
    enterSurvival();
    GameTimerView& dial = *globalVars().gameTimerView;
    const Rect box = dial.globalBounds();
    EXPECT_NEAR(box.center().x, cardPlace().x(), 1);
    EXPECT_NEAR(box.bottom(), cardPlace().globalBounds().y - 5, 1);
    ASSERT_TRUE(device.find<BonusRing>());
    EXPECT_EQ(device.find<BonusRing>()->position(), dial.position());

    const Bitmap empty = device.screenshot();
    for (int quarters = 1; quarters <= 4; ++quarters) {
        dial.setTimer(GameTimerView::FULL * quarters / 4);
        const Bitmap filled = device.screenshot();
        int quarter = 0;
        for (const Point way : {Point{1, -1}, Point{1, 1}, Point{-1, 1}, Point{-1, -1}}) {
            // Going 0.27 of the width along both axes puts the point about 0.38 of the width from
            // the centre, on the ring. The four directions run clockwise from the upper right.
            const Point onRing = box.center() + way * (box.width * 0.27);
            const int x = static_cast<int>(onRing.x);
            const int y = static_cast<int>(onRing.y);
            // The first points in clockwise order must have changed colour and the rest not: at
            // two quarters these are the upper and lower right.
            EXPECT_EQ(filled.at(x, y).rgb() != empty.at(x, y).rgb(), quarter++ < quarters) << quarters;
        }
    }

    MainUI::instance().dispatchEvent(UIEvent::SHOW);
    EXPECT_FALSE(dial.shown() || device.find<BonusRing>());
    MainUI::hide();
    EXPECT_TRUE(dial.shown() && device.find<BonusRing>());
}

TEST_F(TimerDial, TheBonusWaitsThroughAPauseAndIsBankedWhenItsWindowCloses) {
    enterSurvival();
    go();
    for (int grabs = 0; grabs < 3; ++grabs)
        grabRight();
    gameBus().dispatchEvent(GameEvent::GAME_PAUSED);
    device.advance(5s);
    gameBus().dispatchEvent(GameEvent::GAME_RESUMED);
    // Three grabs have a window of 2400 ms and a bonus of 3. The 5 s pause would have used it up;
    // without it, 2.2 s is just too early and 2.5 s is past the end.
    device.advance(2.2s);
    EXPECT_EQ(player().bonus(), 0);
    device.advance(0.3s);
    EXPECT_EQ(player().bonus(), 3);
}

TEST_F(TimerDial, AWrongGrabOrTheLongestChainBanksAndAResetDoesNot) {
    enterSurvival();
    BonusGame& bonus = *globalVars().bonusGame;
    const auto chain = [&](int grabs) {
        while (grabs-- > 0)
            bonus.updateByCorrectAnswer(player().name);
    };
    chain(5);
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    // Longer than the 2000 ms window of five grabs, so a chain that survived the reset would have
    // paid by now.
    device.advance(3s);
    EXPECT_EQ(player().bonus(), 0);

    chain(5);
    bonus.updateByWrongAnswer();
    EXPECT_EQ(player().bonus(), 10);

    // Fifteen grabs leave a window of 0 ms, so a few frames are enough to bank 105 on top of the
    // 10.
    chain(15);
    device.advanceFrames();
    EXPECT_EQ(player().bonus(), 115);
}

} // namespace
} // namespace hd
