/*
 * Drives the screens that create, choose and rename profiles, and checks the stored profiles along
 * with what the rest of the game is told. The fixture starts at the castle with the profile Ann
 * and counts PROFILE_CHANGED events, which are expected when a screen closes and not while names
 * are tried out. First-run behaviour needs a game without a profile, so that test uses a driver of
 * its own.
 */
#include "game/GameViewController.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/ProfileNameInput.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "support/game/GameFixture.h"

namespace hd {
namespace {

class ProfileScreensTest : public GameFixture {
protected:
    // The listener is added after the launch, so creating Ann on the way to the castle is not
    // counted.
    void SetUp() override {
        launchToCastle();
        MainUI::instance().addEventListener(UIEvent::PROFILE_CHANGED, &watch_, [this] { ++changes; });
    }

    void open(MainUI::ScreenId screen) {
        MainUI::show(screen);
        waitForScreen(screen);
    }

    // Clears the field before typing, so the result does not depend on what it held. The short
    // wait lets the game act on Enter.
    void enterName(std::string_view name) {
        device.tap("profileName");
        device.find<TextInput>()->setText("");
        device.type(name);
        device.pressKey(Key::Enter);
        device.advance(0.2s);
    }

    void close() {
        device.pressKey(Key::Back);
        device.advance(1s);
    }

    int changes = 0;

private:
    // The listener is registered under this scope, which ends with the fixture whose counter it
    // writes.
    Scope watch_;
};

TEST(ProfileNameInputTest, TakesOnlyDigitsAndTheGamesLetters) {
    // The unary plus turns the character into an integer, which the stream can print in hex.
    for (const char32_t character : std::u32string_view(U"09AzßÄüİıŁžЁёАя"))
        EXPECT_TRUE(ProfileNameInput::accepts(character)) << std::hex << +character;
    // Some of these sit right beside an accepted range: '/' comes just before '0', '@' before 'A',
    // '[' after 'Z' and '`' before 'a'.
    for (const char32_t character : std::u32string_view(U" ,^!/_@[`×ÈÑåæіїєґ鬼"))
        EXPECT_FALSE(ProfileNameInput::accepts(character)) << std::hex << +character;
}

TEST_F(ProfileScreensTest, RefusesATakenNameAndAnnouncesOnlyARealChange) {
    open(MainUI::PROFILE);
    enterName("Ann");
    EXPECT_TRUE(device.find(localize("settings.auth.msg3")));
    device.tap(localize("settings.close"));
    // Neither character is accepted, so no name is left and no profile is added.
    enterName("?!");
    EXPECT_EQ(ProfileUtil::profiles().size(), 1);

    // Names differ by case, so "ann" is a second profile. Choosing Ann again before closing brings
    // back the profile the visit began with, and nothing is announced.
    enterName("ann");
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "ann");
    device.tap("Ann");
    close();
    EXPECT_FALSE(MainUI::instance().visible());
    EXPECT_EQ(changes, 0);

    open(MainUI::PROFILE);
    device.tap("ann");
    close();
    EXPECT_EQ(changes, 1);
}

TEST_F(ProfileScreensTest, TheTouchThatEndsTheTypingChoosesNoRow) {
    open(MainUI::PROFILE);
    device.tap("profileName");
    device.type("Zed");
    // This touch ends the typing, which makes Zed the active profile. If it also reached the row,
    // Ann would be active.
    device.tap("Ann");
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Zed");
}

TEST_F(ProfileScreensTest, AChangeIsAnnouncedAfterAVisitToImport) {
    open(MainUI::PROFILE);
    enterName("Bo");
    device.tap("import");
    waitForScreen(MainUI::IMPORT_PROFILE);
    device.pressKey(Key::Back);
    waitForScreen(MainUI::PROFILE);
    close();
    EXPECT_EQ(changes, 1);
}

TEST_F(ProfileScreensTest, ClosingFollowsAReturnRouteInsteadOfAnnouncing) {
    // A return route makes closing open that screen instead of sending the event. The route is
    // used once and is empty afterwards.
    MainUI::records().nextScreenData.nextScreenId = MainUI::CHANGE_PROFILE_NAME;
    open(MainUI::PROFILE);
    enterName("Bo");
    close();
    EXPECT_EQ(MainUI::activeScreenId(), MainUI::CHANGE_PROFILE_NAME);
    EXPECT_EQ(MainUI::records().nextScreenData.nextScreenId, "");
    EXPECT_EQ(changes, 0);
}

TEST(FirstProfileTest, OffersNoCloseNorExportAndBackLeavesWithoutOne) {
    GameDriver firstRun;
    firstRun.launch();
    MainUI::show(MainUI::PROFILE);
    firstRun.waitForScreen(MainUI::PROFILE);
    EXPECT_FALSE(firstRun.device.find("close_button"));
    EXPECT_FALSE(firstRun.device.find("export"));
    firstRun.device.pressKey(Key::Back);
    firstRun.device.advance(1s);
    EXPECT_FALSE(MainUI::instance().visible());
    EXPECT_FALSE(firstRun.device.quitRequested());
    EXPECT_FALSE(ProfileUtil::hasActiveProfile());
}

TEST_F(ProfileScreensTest, ANewNameTypedOverTheRefusedOneReplacesIt) {
    open(MainUI::CHANGE_PROFILE_NAME);
    device.tap("profileName");
    // The field is not cleared first, so anything left in it would show up in the resulting name.
    device.type("Bo");
    device.pressKey(Key::Enter);
    device.advance(0.2s);
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Bo");
}

TEST_F(ProfileScreensTest, ARenameDuringAGameReachesTheSeatAndTheResults) {
    enterSurvival();
    go();
    grabRight();
    open(MainUI::CHANGE_PROFILE_NAME);
    // The player's own current name counts as taken too, and the screen stays open for another
    // try.
    enterName("Ann");
    EXPECT_TRUE(device.find(localize("settings.not_unique_name")));
    enterName("Annie");
    EXPECT_FALSE(MainUI::instance().visible());
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Annie");
    EXPECT_FALSE(ProfileUtil::profiles().contains("Ann"));
    EXPECT_EQ(player().name, "Annie");

    AppsUtil::setLives(0);
    grabWrong();
    device.advance(3s);
    device.pressKey(Key::Back);
    // The result is filled some time after Back, so the test waits for its list of players.
    waitUntil("the result", [] { return !MainUI::records().gameOverData.players.empty(); });
}

} // namespace
} // namespace hd
