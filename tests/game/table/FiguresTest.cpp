#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/GameViewController.h"
#include "game/data/SoundController.h"
#include "game/table/TableFixture.h"
#include "views/GameView.h"
#include "views/game_view/AnimatedFiguresContainer.h"

namespace hd {
namespace {

using Figures = TableFixture;

TEST_F(Figures, AGrabMovesAndSoundsInTheFrameOfTheTouch) {
    SoundController::enableSound();
    enterSurvival();
    go();
    const FigureType taken = rightFigure();
    device.press(pointOn(taken));
    EXPECT_EQ(device.soundsPlayed().back(), SoundController::FIGURE);
    EXPECT_FALSE(figure(taken).visible());
    ASSERT_TRUE(standIn(taken));
    const Point start = standIn(taken)->globalBounds().center();
    EXPECT_LT((start - pointOn(taken)).length(), 1);

    device.advanceFrames();
    EXPECT_NE(standIn(taken)->globalBounds().center(), start);
}

TEST_F(Figures, APictureWinsATouchOverItsNeighboursCircle) {
    enterSurvival();
    TableFigure& mouse = figure(FigureType::MOUSE);
    const Rect ghost = figure(FigureType::GHOST).pictureBounds();
    mouse.setPosition(ghost.x, ghost.bottom() + ghost.height);
    GameTable& table = *globalVars().gameTable;
    // This point is inside the ghost's picture, 5 above its lower edge. The second check, with the
    // ghost hidden, proves that the mouse can be touched here too, so the first is a real contest
    // between the two.
    const Point overlap{ghost.center().x, ghost.bottom() - 5};
    EXPECT_EQ(table.hitTest(overlap), &figure(FigureType::GHOST));
    figure(FigureType::GHOST).setVisible(false);
    EXPECT_EQ(table.hitTest(overlap), &mouse);
}

// A waiting flight keeps the round open: the right figure was grabbed long ago, yet the card stays
// for 3 seconds. Stopping that flight lands nothing, so the stop itself has to trigger the check
// that brings the next card.
TEST_F(Figures, ASwipeDroppedAfterTheLastLandingStillClosesTheRound) {
    enterLocalGame({"Bob"});
    go();
    const CardData first = card();
    const FigureType held = wrongFigure();
    grab(rightFigure(), 0);
    device.advance(0.3s);
    // As if a finger had come down just in time, and stayed.
    AnimatedFiguresContainer& flights = *globalVars().animatedFiguresContainer;
    flights.startWaitingAnimation(held, figure(held).position());
    device.advance(3s);
    EXPECT_EQ(card(), first);

    flights.stopWaitingAnimation(held);
    waitForCard();
    EXPECT_NE(card(), first);
}

TEST_F(Figures, TheReturnLeavesANewlyTakenFigureAlone) {
    enterLocalGame({"Bob", "Cy"});
    go();
    // The first pass takes the very figure that is on its way back, the second its neighbour in
    // the order, where the modulo wraps the last figure round to the first.
    for (const bool sameFigure : {true, false}) {
        const FigureType returning = rightFigure();
        grab(returning, 0);
        waitUntil("the return", [] { return globalVars().animatedFiguresContainer->isReturning(); });
        device.advance(0.25s);
        const FigureType taken = sameFigure ? returning : FigureType::TYPES[(returning.order + 1) % FigureType::COUNT];
        // Read before the grab, so that the answer belongs to the card on which the figure is
        // taken.
        const bool right = taken == rightFigure();
        grab(taken, 1);
        device.advance(0.8s);

        EXPECT_EQ(player(1).holdFigure, taken);
        EXPECT_FALSE(figure(taken).visible());
        EXPECT_TRUE(standIn(taken));
        // A figure that was taken again must stay hidden when its old return ends; one that was
        // left alone must be back on the table, fully opaque.
        EXPECT_EQ(figure(returning).visible(), !sameFigure);
        EXPECT_EQ(figure(returning).alpha(), 1);
        EXPECT_EQ(GameViewController::instance().isRoundOpen(), !right);
        // After a wrong grab the round is still open, so another player ends it and the next pass
        // starts from a new card.
        if (!right)
            grab(rightFigure(), 2);
        waitForCard();
    }
}

TEST_F(Figures, AResetEndsFlightsAndFlipsSilently) {
    enterSurvival();
    Scope listening;
    int announced = 0;
    for (const Event<>& event : {GameEvent::ANIMATION_FINISHED, AnimatedFiguresContainer::FIGURES_RETURNED})
        AnimatedFiguresContainer::eventDispatcher().addEventListener(event, &listening, [&] { ++announced; });

    // In flight, as the card turns back, and during the return.
    for (const Seconds moment : {0.2s, 0.5s, 0.8s}) {
        go();
        grabRight();
        device.advance(moment);
        gameBus().dispatchEvent(GameEvent::GAME_RESET);
        // The count starts after the reset has been dispatched, so it catches just what a leftover
        // flight or flip would announce in the following 2 seconds.
        announced = 0;
        device.advance(2s);

        EXPECT_EQ(announced, 0);
        EXPECT_FALSE(cardPlace().face().visible());
        for (const FigureType type : FigureType::TYPES) {
            EXPECT_TRUE(figure(type).visible() && figure(type).alpha() == 1) << type.name;
            EXPECT_FALSE(standIn(type)) << type.name;
        }
    }
}

TEST_F(Figures, ATurnOfTheScreenSendsAFlightToTheSeatsNewPlace) {
    enterLocalGame({"Bob"});
    go();
    Scope listening;
    int layouts = 0;
    GameActions::addEventListener(GameActionsEvents::FIGURE_POSITIONS_SET, &listening, [&] { ++layouts; });
    const FigureType taken = wrongFigure();
    grab(taken, 1);
    device.advance(0.2s);
    device.resize({720, 1280});
    device.advance(0.6s);

    EXPECT_EQ(layouts, 1);
    const Rect resting = standIn(taken)->globalBounds();
    EXPECT_TRUE(Rect::of(device.stage().stageSize()).contains(resting));
    EXPECT_LT((resting.topLeft() - GameView::instance().playerPositions()[1]).length(), 100);
}

TEST_F(Figures, APauseHoldsTheFlipAndATouchOnTheDeckSkipsTheCountdown) {
    enterLocalGame({}, {1});
    device.tap(waitFor("buttonGo"));
    // A horizontal scale below 1 in size means that the card is in mid-turn. A pause at this
    // moment must hold the face back for as long as it lasts, here a full second.
    waitUntil("the flip", [] { return std::abs(cardPlace().scaleX()) < 1; });
    gameBus().dispatchEvent(GameEvent::GAME_PAUSED);
    device.advance(1s);
    EXPECT_FALSE(cardPlace().face().visible());
    gameBus().dispatchEvent(GameEvent::GAME_RESUMED);

    grabRight();
    const CardData first = card();
    // At 0.9 s the old card is still there, which shows that the change after the tap comes from
    // the tap and not from the countdown running out.
    device.advance(0.9s);
    EXPECT_EQ(card(), first);
    device.tap(cardPlace());
    EXPECT_NE(card(), first);
    EXPECT_EQ(cardPlace().face().data(), card());
}

} // namespace
} // namespace hd
