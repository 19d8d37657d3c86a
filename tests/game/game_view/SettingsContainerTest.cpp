/*
 * Plays the corner menu of the game view on a simulated device: the tests launch the game, enter a
 * match or stay in the castle, open the menu and tap its buttons by name. Time moves when a test
 * advances the device or waits, so an animation or a popup needs an advance or a wait before the
 * next check. Results are read from what is on screen, from the running game and the sound
 * controller, and from the settings of the active profile.
 */
#include "views/game_view/SettingsContainer.h"

#include "game/GlobalVars.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/generic/Veil.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "support/game/GameFixture.h"
#include "views/game_view/Player.h"
#include "views/game_view/Players.h"

namespace hd {
namespace {

class SettingsContainerTest : public GameFixture {
protected:
    // Gives the popup half a second before its button is tapped. The button is found by its
    // translated text, so the argument is a localization key.
    void answer(std::string_view key) {
        device.advance(0.5s);
        device.tap(localize(key));
    }
};

TEST_F(SettingsContainerTest, ItPausesTheGameAndKeepsItPausedBehindAScreen) {
    launchToCastle();
    enterSurvival();
    go();
    openCornerMenu();
    EXPECT_TRUE(GameRun::instance().paused());

    device.tap("options");
    waitForScreen(MainUI::OPTIONS);
    // A game that the options screen had set going again would play on during these fifteen
    // seconds.
    device.advance(15s);
    EXPECT_TRUE(GameRun::running());

    // The menu has stayed open under the screen, so restart can be tapped without opening it
    // again.
    MainUI::hide();
    device.tap("restart");
    answer("game.popup.no");
    EXPECT_TRUE(GameRun::running());
    // A "no" leaves both the game and the menu as they were, which is why the same button can be
    // tapped a second time.
    device.tap("restart");
    answer("game.popup.yes");
    EXPECT_FALSE(GameRun::running());
    EXPECT_FALSE(SettingsContainer::isOpen());
    // Restarting a survival game leads back to its start button, not to a screen.
    EXPECT_TRUE(device.find("buttonGo"));
}

TEST_F(SettingsContainerTest, ItStillAnswersAfterAYesThatCameWhenItHadClosed) {
    launchToCastle();
    enterSurvival();
    openCornerMenu();
    EXPECT_FALSE(device.find("profile"));
    device.tap("home");
    // The question is still open when the menu that asked it closes. The "yes" comes a second
    // later and must still lead out of the game.
    SettingsContainer::close();
    device.advance(1s);
    answer("game.popup.yes");
    waitForViewSwitch();
    EXPECT_FALSE(gameSettings().isTableActive());

    // Away from a game the menu has the profile button in place of restart and home, the reverse
    // of what it showed at the table.
    openCornerMenu();
    EXPECT_FALSE(device.find("restart"));
    EXPECT_FALSE(device.find("home"));
    device.tap("profile");
    waitForScreen(MainUI::PROFILE);
}

TEST_F(SettingsContainerTest, RestartingAGameOfSeveralLeadsToItsSetUp) {
    launchToCastle();
    enterLocalGame({"Bob"});
    go();
    openCornerMenu();
    device.tap("restart");
    answer("game.popup.yes");
    waitForScreen(MainUI::MULTIPLAYER);
    EXPECT_FALSE(GameRun::running());
}

TEST_F(SettingsContainerTest, EachSwitchFlipsAndStoresItsOwnSound) {
    launchToCastle();
    // With both switched on first, the first tap on either button is sure to switch it off.
    SoundController::enableSoundAndMusic();
    openCornerMenu();
    // Taken once and read again after each tap, so the checks rely on this value sharing its data
    // with the active profile.
    const Value settings = ProfileUtil::getActiveProfileSettings();

    device.tap("music");
    EXPECT_FALSE(SoundController::musicPlaying());
    EXPECT_TRUE(SoundController::soundEnabled());
    EXPECT_EQ(settings["isMusicEnabled"], false);

    // Music has now been tapped twice and is on again, while effects are off. The opposite values
    // show that neither switch writes the other's key.
    device.tap("effects");
    device.tap("music");
    EXPECT_FALSE(SoundController::soundEnabled());
    EXPECT_EQ(settings["isSoundsEnabled"], false);
    EXPECT_EQ(settings["isMusicEnabled"], true);
}

TEST_F(SettingsContainerTest, TipsShowWhileTheirButtonIsHeld) {
    launchToCastle();
    enterLocalGame({}, {1});
    openCornerMenu();

    // A press without a release keeps the button held while the clock runs on; a tap would let go
    // at once.
    device.press(device.get("tips").globalBounds().center());
    device.advance(1s);
    EXPECT_TRUE(device.find(localize("tip.ai")));
    device.release();
    device.advanceFrames();
    EXPECT_FALSE(device.find(localize("tip.ai")));
}

TEST_F(SettingsContainerTest, OpenItLeavesTheSeatsAboveItInSight) {
    // One screen of 16:9 and two of 16:10 in different sizes, each with a launch of its own.
    for (const Size screen : {Size{1280, 720}, Size{1280, 800}, Size{1024, 640}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        useScreen(screen);
        launchToCastle();
        enterLocalGame({"Ben"}, {2});
        openCornerMenu();
        device.advance(1s);
        const Rect seat = globalVars().players->seatOf("Ann")->globalBounds();
        // The menu's reach is a list of rectangles. Each is tested by itself, as one box around
        // them all could also take in free space between them.
        for (const Rect& area : SettingsContainer::reach())
            EXPECT_FALSE(area.intersects(seat)) << "the menu covers the player's own seat and score";
        EXPECT_TRUE(device.find("help")) << "and keeps its buttons";
        EXPECT_TRUE(device.find("restart"));
    }
}

TEST_F(SettingsContainerTest, ItStaysDimAndStillBehindAScreen) {
    for (const Size screen : {Size{1280, 800}, Size{720, 1280}}) {
        useScreen(screen);
        launchToCastle();
        openCornerMenu();
        const SettingsContainer& menu = *globalVars().settingsContainer;
        // The places are copied while the menu is in front, so they can still be compared when a
        // screen covers it.
        std::vector<Rect> buttons;
        for (const DisplayObject* shown : device.shownObjects())
            if (menu.contains(*shown) && dynamic_cast<const Control*>(shown))
                buttons.push_back(shown->globalBounds());
        // With an empty list the loops below would pass without having checked anything.
        ASSERT_GE(buttons.size(), 8U);

        for (const auto [button, id] : {std::pair{"help", MainUI::HELP}, std::pair{"cup", MainUI::RECORDS}}) {
            SCOPED_TRACE(fmt::format("{} wide, over {}", screen.width, id));
            device.tap(button);
            waitForScreen(id);
            // The veil's holes drift once round in a minute at the slowest.
            for (int step = 0; step < 64; ++step) {
                // Sixty-four steps of a second cover a full round with four seconds to spare.
                device.advance(1s);
                Veil& veil = *device.find<Veil>();
                for (const DisplayObject* hole : veil.holes().children())
                    for (const Rect& under : buttons)
                        ASSERT_FALSE(veil.globalTransform().apply(hole->bounds()).intersects(under))
                            << "a hole over the corner menu after " << step << " s";
            }
            // The menu has to be uncovered before its next button can be tapped.
            MainUI::hide();
        }
    }
}

} // namespace
} // namespace hd
