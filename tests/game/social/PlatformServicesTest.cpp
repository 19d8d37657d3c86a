/*
 * Runs the game on a simulated phone and checks what it asks of the platform: leaderboard, push
 * messages, location and the mail composer. A test that needs the extensions builds a Phone on the
 * fixture before the launch, drives the game by taps and keys, and raises the extension's events
 * by hand. The calls that were recorded are then compared in order, so an extra or missing call
 * fails as well. The last test builds no Phone and expects the social buttons to be absent.
 */
#include "game/ui/MainUI.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/StatisticsSender.h"
#include "gamecenter/GameCenterController.h"
#include "platform/ui/ResourceManager.h"
#include "support/extensions/Phone.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using Calls = CallLog::Calls;
using testing::ElementsAre;

struct PlatformServices : GameFixture {
    void open(MainUI::ScreenId screen) {
        MainUI::show(screen);
        waitForScreen(screen);
    }
    // Back is pressed only once the save_me text is up, and the game over screen must show before
    // a caller opens another screen. The single grab is a wrong one, which is why the leaderboard
    // cases expect a score of 0.
    void loseSurvival() {
        enterSurvival();
        go();
        grabWrong();
        waitFor(localize("save_me"));
        device.pressKey(Key::Back);
        waitForScreen(MainUI::GAME_OVER);
    }
};

TEST_F(PlatformServices, EachPlatformHasItsOwnLeaderboard) {
    struct Case {
        const char* manufacturer;
        const char* icon;
        Calls calls;
    };
    // The calls follow the steps of the loop below. On iOS, the first "sign in" and the 0 come
    // before the records screen, the first tap on the icon asks for a sign-in again, the second
    // shows the board, and the 7 is submitted directly. The Amazon case records no sign-in, so
    // both taps show the board.
    const Case cases[] = {
        {Phone::ANDROID,
         "GooglePlay-Icon",
         {"sign in", "submit 0 to play-solo", "sign in", "show ", "submit 7 to play-world"}},
        {Phone::IOS,
         "Game-Center2",
         {"sign in", "submit 0 to HD_Solo", "sign in", "show HD_Solo", "submit 7 to HD_vs_World"}},
        {Phone::AMAZON,
         "amazon_gamecircle",
         {"popups at top", "submit 0 to HD_Solo", "show HD_Solo", "show HD_Solo", "submit 7 to HD_vs_World"}},
    };
    for (const auto& [manufacturer, icon, calls] : cases) {
        SCOPED_TRACE(manufacturer);
        const Phone phone(*this, manufacturer);
        // The game runs without a social extension here, so the leaderboard has to work on its
        // own.
        extensions.social = nullptr;
        launchToCastle();
        phone.leaderboard->dispatchEvent(LeaderboardExtension::READY);
        loseSurvival();
        open(MainUI::RECORDS);
        device.tap(icon);
        phone.leaderboard->completeSignIn("Somebody Else");
        device.tap(icon);
        GameCenterController::gameCenter()->submitScore(LeaderboardType::VSWORLD, 7);
        EXPECT_EQ(phone.leaderboard->calls, calls);
        // The alias arrives when a profile already exists, so it must not add a second one.
        EXPECT_EQ(ProfileUtil::profiles().size(), 1U);
    }
}

TEST_F(PlatformServices, ALeaderboardThatIsNotAvailableIsLeftAlone) {
    const Phone phone(*this, Phone::IOS);
    // Set before the launch, so that the whole run, with a finished game in it, has to leave the
    // list of calls empty.
    phone.leaderboard->available = false;
    launchToCastle();
    loseSurvival();
    open(MainUI::RECORDS);
    EXPECT_FALSE(device.find("Game-Center2"));
    EXPECT_EQ(phone.leaderboard->calls, Calls{});
}

TEST_F(PlatformServices, TheAliasNamesTheFirstProfile) {
    const Phone phone(*this);
    launch();
    device.advanceFrames();
    ASSERT_EQ(phone.leaderboard->calls, Calls{"sign in"});
    // Only the first word of the alias becomes the profile's name, and the seated player takes it
    // too.
    phone.leaderboard->completeSignIn("Cy the Ghost");
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Cy");
    EXPECT_EQ(player().name, "Cy");
    EXPECT_EQ(AppsUtil::getLives(), 1);
}

TEST_F(PlatformServices, PushIsAskedForUntilItIsGranted) {
    const Phone phone(*this);
    launch();
    relaunch();
    // Both launches ask, as permission has not been given yet. Taking the calls also empties the
    // list, which the last check relies on.
    EXPECT_EQ(phone.push->takeCalls(), (Calls{"ready", "register", "ready", "register"}));
    phone.push->dispatchEvent(PushExtension::PERMISSION_GIVEN);
    relaunch();
    EXPECT_EQ(phone.push->calls, Calls{});
}

TEST_F(PlatformServices, AGamesRecordHoldsTheLastLocation) {
    const Phone phone(*this);
    launchToCastle();
    EXPECT_EQ(phone.location->interval, 30s);
    // The second update carries no speed. The record must then hold a null speed, not the 3 left
    // from the first update.
    phone.location->dispatchEvent(LocationExtension::UPDATE, {.latitude = 1, .speed = 3});
    phone.location->dispatchEvent(LocationExtension::UPDATE, {.latitude = 52.5, .longitude = 13.4});
    loseSurvival();
    StatisticsSender::save();
    const Value game = DB::getObject("gamesToSend").at(0);
    EXPECT_EQ(game["Latitude"].asNumber(), 52.5);
    EXPECT_TRUE(game["Speed"].isNull());
}

TEST_F(PlatformServices, FeedbackGoesToTheComposer) {
    const Phone phone(*this);
    build.supportEmail = "hello@example.org";
    launchToCastle();
    open(MainUI::HELP);
    device.tap(localize("settings.feedback"));
    // The letter starts with the address, followed by a subject that quotes the profile's name,
    // and nothing is filled in after it.
    EXPECT_THAT(phone.social->letters, ElementsAre("hello@example.org\nHauntdash Feedback - \"Ann\"\n"));
    EXPECT_THAT(device.openedLinks(), ElementsAre());
}

TEST_F(PlatformServices, TheDesktopOffersNone) {
    // The arguments are set before the restart so that the new run begins with them.
    device.options().arguments = {"request_ids=9001"};
    device.restart();
    launchToCastle();
    loseSurvival();
    for (const char* button : {"challenge", "invite", "tweet"})
        EXPECT_FALSE(device.find(button)) << button;
    EXPECT_FALSE(GameCenterController::isSupported());
}

} // namespace
} // namespace hd
