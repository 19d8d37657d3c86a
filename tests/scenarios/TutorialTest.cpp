/*
 * The interactive tutorial is played from the door of the castle to its end, or left halfway. It
 * has two tasks of three right grabs, the first with simple cards and the second with others, and
 * a hand shows the way at the start of each. The computer in seat 1 demonstrates the right answer
 * after a mistake. The tests also look at what the tutorial leaves behind: the achievement, the
 * game mode, the player's options and a clock that runs.
 */
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "support/game/GameFixture.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/TableFigure.h"

namespace hd {
namespace {

struct Tutorial : GameFixture {
    /// As a new player does: the door, a name, Go.
    void begin() {
        enterTutorial();
        EXPECT_TRUE(device.find(localize("tip.buttonGo")));
        go();
    }
};

TEST_F(Tutorial, SixRightGrabsLeadIntoSurvival) {
    begin();
    for (int grab = 0; grab < 6; ++grab) {
        waitForCard();
        // Grabs 0 to 2 are on simple cards and 3 to 5 are not. The hand is there for grabs 0 and 3
        // only.
        EXPECT_EQ(card().simple(), grab < 3) << grab;
        EXPECT_EQ(device.find("hand") != nullptr, grab % 3 == 0) << grab;
        if (grab % 3 == 0)
            device.saveScreenshot(fmt::format("tutorial_{}", grab));
        grabRight();
        device.advance(2s);
    }
    waitFor(localize("tutorial.end"));
    EXPECT_FALSE(device.find(localize("settings.tap"))) << "the way of grabbing is no button";
    device.tap(localize("settings.close"));
    device.advance(5s);

    EXPECT_FALSE(device.find("cover"));
    EXPECT_EQ(ProfileUtil::getActiveProfileAchivements()["complete_tutorial"], Value("unlocked"));
    EXPECT_EQ(gameSettings().gameMode(), GameMode::Survival);
    go();
    grabRight();
    EXPECT_EQ(player().score(), 1);
    // The tutorial ends in a pause, which must not hold the clock of the game that follows.
    waitFor("Save me!", 10s);
}

TEST_F(Tutorial, AMistakeIsShownItsAnswerAndCostsTheProgressOfTheTask) {
    begin();
    grabWrong();
    // Long enough for the computer's demonstration, which has to start without a touch as the hand
    // is shown.
    device.advance(0.6s);
    EXPECT_EQ(player(1).holdFigure, rightFigure()) << "with the hand's help, the computer takes it at once";

    // Two of the three grabs of the first task, which the mistake that follows makes void.
    for (int grab = 0; grab < 2; ++grab)
        grabRight();
    grabWrong();
    device.advance(5s);
    EXPECT_TRUE(device.find("hand"));
    EXPECT_FALSE(player(1).holdFigure) << "without it, nothing moves until the next touch";
    // An empty spot of the table: any touch will do to start the demonstration.
    device.tap(Point{640, 30});
    EXPECT_EQ(player(1).holdFigure, rightFigure());

    // Three simple cards are needed again. If the two earlier grabs still counted, the second card
    // here would no longer be simple.
    for (int grab = 0; grab < 3; ++grab) {
        waitForCard();
        EXPECT_TRUE(card().simple());
        grabRight();
    }
    waitForCard();
    EXPECT_FALSE(card().simple());
}

TEST_F(Tutorial, LeavingItGivesThePlayersOwnOptionsBack) {
    begin();
    // The tutorial plays with 120 cards, while Ann's own setting is 20 and has to return once she
    // is back in the castle.
    EXPECT_EQ(gameSettings().maxCardsShown, 120);
    device.pressKey(Key::Back);
    device.tap(localize("game.popup.yes"));
    waitForViewSwitch();
    EXPECT_FALSE(GameViewController::isInteractiveTutorialStarted());
    EXPECT_EQ(gameSettings().maxCardsShown, 20);
    EXPECT_FALSE(device.find("hand"));
}

TEST_F(Tutorial, ItsHintLeavesTheTableFreeOnEveryScreen) {
    begin();
    // Wide, squarer and upright, since the layout changes with the shape of the screen.
    for (const Size screen : {Size{1280, 720}, Size{1280, 960}, Size{720, 1280}}) {
        device.resize(screen);
        device.advance(1s);
        const double hintBottom = device.get("callout").globalBounds().bottom();
        EXPECT_LT(hintBottom, device.get("card").globalBounds().y);
        for (const FigureType& figure : FigureType::TYPES) {
            const double height = globalVars().gameTable->getFigure(figure)->pictureBounds().height;
            // The hint must end above the middle part of the figure, taken as a third of its
            // height up from the point where it is touched.
            EXPECT_LT(hintBottom, pointOn(figure).y - height / 3) << figure.name << ' ' << screen.height;
        }
    }
}

} // namespace
} // namespace hd
