/*
 * Checks leaving the game from a menu screen. The first tap resets the game and starts the switch
 * of views; further taps and the Back key must do nothing while the menu waits for the cover.
 */
#include "event/GameBus.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/generic/GenericScreen.h"
#include "platform/ui/ScreenNavigator.h"
#include "support/game/GameFixture.h"

namespace hd {
namespace {

using HomeButtonTest = GameFixture;

TEST_F(HomeButtonTest, LeavesOnceAndKeepsTheMenuUntilTheCoverIsUp) {
    struct Plain final : GenericScreen {
        void initializeScreen() override {
            btnHome.setName("leave");
            // Sends the Back key down the same path as the home button, so the test can mix the
            // two.
            setBackButtonHandler([this] { onHomeClick(); });
        }
    };
    launchToCastle();
    enterSurvival();
    MainUI::navigator().addScreen("plain", [] { return std::make_unique<Plain>(); });
    MainUI::show("plain");
    device.advanceFrames();
    int resets = 0;
    gameBus().addEventListener(GameEvent::GAME_RESET, &device, [&] { ++resets; });

    device.tap("leave");
    // One departure may reset the game more than once, so the later count is compared with this
    // one and not with 1.
    const int afterFirstTap = resets;
    EXPECT_GT(afterFirstTap, 0);
    device.tap("leave");
    device.pressKey(Key::Back);
    EXPECT_EQ(resets, afterFirstTap);
    EXPECT_TRUE(MainUI::instance().visible());

    waitForViewSwitch();
    EXPECT_FALSE(MainUI::instance().visible());
    // The menu is deaf during the departure and must hear touches again, or the next screen shown
    // in it could not be used.
    EXPECT_TRUE(MainUI::instance().touchable());
    EXPECT_FALSE(gameSettings().isTableActive());
    EXPECT_FALSE(device.quitRequested());
}

} // namespace
} // namespace hd
