/*
 * Checks the countdown between rounds: how long it runs, what holds it, and what ends it early.
 * The fixture plays one round up to the moment the counter shows, and a listener counts
 * completions from then on. The tests then move the device's clock to just before and just after
 * the expected end, so a countdown that fires early, late or twice is noticed. Footprints and
 * pause buttons on the screen tell what the players see meanwhile.
 */
#include "views/game_view/BackCounter.h"

#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/data/CardPosition.h"
#include "game/data/GameSettings.h"
#include "support/game/GameFixture.h"
#include "views/game_view/BackFoot.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {
namespace {

class BackCounterTest : public GameFixture {
protected:
    /// Plays one round, won by Ann, up to the moment when the counter shows.
    void playUpToCountdown(int seconds, std::vector<std::string> people = {"Bob"}, bool manualFlip = false) {
        launchToCastle();
        enterLocalGame(std::move(people), {1});
        // The settings are changed before go(), so they already hold for the first countdown.
        gameSettings().backCounterTimerCount = seconds;
        gameSettings().flipCardManually = manualFlip;
        GameActions::addEventListener(GameActionsEvents::BACK_COUNTER_COMPLETE, &device, [this] { ++completions; });
        go();
        grabRight();
        waitUntil("the counter", [] { return globalVars().backCounter->visible(); });
    }

    // One footprint stands for each second begun: with 4.5 seconds left there are five, with 2.5
    // left there are three.
    std::size_t footprints() { return device.findAll<BackFoot>().size(); }
    auto pauseButtons() { return std::ranges::count(device.shownObjects(), "pauseBtn", &DisplayObject::name); }

    int completions = 0;
};

TEST_F(BackCounterTest, APauseOffersUndoAndRedoAndKeepsTheSecondsThatAreLeft) {
    playUpToCountdown(5);
    device.advance(0.5s);
    EXPECT_EQ(footprints(), 5);
    EXPECT_EQ(pauseButtons(), 2) << "the computer has none";
    device.advance(2s);
    EXPECT_EQ(footprints(), 3);

    // Pausing with 2.5 seconds left and resuming gives three whole seconds again, as three
    // footprints were showing. That is why the end is expected between 2.9 and 3.1 seconds after
    // the resume.
    device.tap("pauseBtn");
    device.advance(10s);
    EXPECT_EQ(pauseButtons(), 0);
    EXPECT_EQ(footprints(), 0);
    device.tap("undoBtn");
    EXPECT_EQ(player().score(), 0);
    EXPECT_FALSE(device.find("undoBtn"));
    device.tap("redoBtn");
    EXPECT_EQ(player().score(), 1);
    EXPECT_FALSE(device.find("redoBtn"));

    // The resume button is now covered by the menu, so the tap must not reach it. The five seconds
    // afterwards would be enough for a wrongly resumed countdown to finish.
    openCornerMenu();
    device.tap("resumeBtn");
    SettingsContainer::close();
    device.advance(5s);
    EXPECT_EQ(completions, 0) << "neither a button under the open menu nor its closing ends the pause";

    device.tap("resumeBtn");
    EXPECT_FALSE(device.find("undoBtn"));
    device.advance(2.9s);
    EXPECT_EQ(completions, 0);
    device.advance(0.2s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pauseButtons(), 0);
}

TEST_F(BackCounterTest, TheCornerMenuHoldsACountdownButNeverStartsOne) {
    playUpToCountdown(2);
    openCornerMenu();
    device.advance(5s);
    EXPECT_EQ(completions, 0);
    SettingsContainer::close();
    device.advance(2.05s);
    EXPECT_EQ(completions, 1);

    // Here the menu opens and closes after the grab but before the counter shows. If closing it
    // started a countdown, the second completion would come too early; the counter must still run
    // its full two seconds from when it appears.
    waitForCard();
    grab(rightFigure());
    SettingsContainer::setOpen(true);
    SettingsContainer::close();
    waitUntil("the counter", [] { return globalVars().backCounter->visible(); });
    device.advance(1.9s);
    EXPECT_EQ(completions, 1);
    device.advance(0.2s);
    EXPECT_EQ(completions, 2);
}

TEST_F(BackCounterTest, TheCountdownWaitsWhileTheGameIsInTheBackground) {
    playUpToCountdown(2);
    device.advance(0.5s);
    device.minimise();
    device.advance(10s);
    device.restore();
    // Unlike a pause by button, this keeps the fraction: 0.5 of the 2 seconds had passed, so the
    // end comes 1.5 seconds after the return.
    device.advance(1.4s);
    EXPECT_EQ(completions, 0);
    device.advance(0.2s);
    EXPECT_EQ(completions, 1);
}

TEST_F(BackCounterTest, AResetCallsTheCountdownOffSilently) {
    playUpToCountdown(2);
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    device.advance(5s);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(footprints(), 0);
    EXPECT_EQ(pauseButtons(), 0);
    EXPECT_TRUE(device.find("buttonGo"));
}

TEST_F(BackCounterTest, ALonePersonCannotPauseButMayCutItShort) {
    // With no other people, Ann plays against the computer alone. Ten seconds leave no doubt that
    // the tap on the centre card ended the countdown, since the clock is not advanced by the test.
    playUpToCountdown(10, {});
    EXPECT_EQ(pauseButtons(), 0);
    device.tap(CardPosition::getCentrCard());
    EXPECT_EQ(completions, 1);
}

TEST_F(BackCounterTest, WithManualFlipsGoWaitsOnTheCornerOfTheCard) {
    playUpToCountdown(1, {"Bob"}, true);
    device.advance(5s);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(footprints(), 0);

    // Measured from the centre of the card, so the value stays the same when a resize moves both.
    // Comparing it before and after shows that the button follows the card.
    const auto offset = [this] { return device.get("buttonGo").position() - CardPosition::getCentrCard(); };
    const Point before = offset();
    device.resize({800, 1280});
    EXPECT_NEAR((offset() - before).length(), 0, 0.01);

    // A pause takes the button away and resuming brings it back; the round still goes on only when
    // it is tapped.
    device.tap("pauseBtn");
    EXPECT_FALSE(device.find("buttonGo"));
    device.tap("resumeBtn");
    device.tap("buttonGo");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(waitForCard());
}

} // namespace
} // namespace hd
