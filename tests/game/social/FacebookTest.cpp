/*
 * Plays the game against a scripted social network and checks how requests, invitations, prompts
 * and shared results pass between the two. A request reaches the game through its launch arguments
 * or through an INVOKE event. It is then fetched, deleted and turned into a challenge at the table
 * or a visit to the lobby. The script records its calls in order, so exact lists also prove that
 * nothing else was sent.
 */
#include "game/utils/Facebook.h"
#include "event/ContainerInitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainUI.h"
#include "game/ui/Prompts.h"
#include "game/ui/screens/FacebookFriendsInvitePopup.h"
#include "game/ui/screens/RateItPopup.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/FacebookRequestProcessor.h"
#include "platform/ui/ResourceManager.h"
#include "support/extensions/Phone.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto LOGIN = "LOGIN public_profile,user_friends";
constexpr auto SOLO_CHALLENGE = R"({"type": "2", "score": 12})";
constexpr auto DARE = "Bob Stone scored 12. Can you beat that?";

struct FacebookTest : GameFixture, Owner {
    void launchWith(std::vector<std::string> arguments) {
        // The arguments must be in place before the relaunch, which is what hands them to the
        // game.
        device.options().arguments = std::move(arguments);
        relaunch();
    }
    void arrive(const std::string& requestId) {
        // This is the way a request comes in while the game is already running. The id is passed
        // on undecoded, just as a test gives it.
        runtime().dispatchEvent(Runtime::INVOKE, {"request_ids=" + requestId});
        device.advanceFrames(5);
    }
    void returnToCastle() {
        MainUI::hide();
        ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
        waitForViewSwitch();
    }
    void tapAndWait(std::string_view button) {
        device.tap(button);
        device.advance(1s);
    }
    void prompt() {
        showNextPrompt();
        device.advance(1s);
    }

    Phone phone{*this};
    ScriptedSocial& social = *phone.social;
};

TEST_F(FacebookTest, TheLastRequestOfTheFirstArgumentThatHasAnyIsFetchedAndDeleted) {
    const std::string id = social.addRequest("102", SOLO_CHALLENGE);
    storeProfile();
    // Arguments without request ids are skipped, and the first that has some wins. Of its list
    // only the last id counts, so 1, 2 and 6 are never fetched.
    launchWith({"ref=notification", "malformed", "request_ids=1,2," + id, "request_ids=6"});
    waitFor(DARE);
    EXPECT_EQ(social.appId, "4711");
    // The request is deleted under its own id joined by an underscore to the player's id, 101.
    EXPECT_THAT(social.calls, ElementsAre(LOGIN, "GET me", "GET " + id, "DELETE " + id + "_101"));
    EXPECT_EQ(gameSettings().gameMode(), GameMode::Survival);
    EXPECT_TRUE(gameSettings().isTableActive());
}

TEST_F(FacebookTest, OnlyDigitsAndUnderscoresReachAPath) {
    social.loggedIn = true;
    // The network's own answer is put to the test too: its id would turn the deletion into a call
    // on another path. No DELETE may follow, and the challenge is not played.
    social.graph["5"] = Value::map({{"id", "me/permissions"}, {"data", SOLO_CHALLENGE}});
    storeProfile("Ann", Value::map({{"facebookId", "../feed"}}));
    launchWith({"no pair"});
    // Decoded, the first two ids hold a slash and a question mark. The last one ends in a comma,
    // so its last id is empty. None of them may cause a call.
    for (const char* id : {"me%2Ffeed", "5%3Fmethod%3Ddelete", "", "5,"})
        arrive(id);
    EXPECT_THAT(social.calls, IsEmpty());

    arrive("5");
    device.advance(3s);
    EXPECT_THAT(social.calls, ElementsAre("GET me", "GET 5"));
    EXPECT_FALSE(gameSettings().isTableActive());
}

TEST_F(FacebookTest, ALateChallengeIsPlayedAsSoonAsTheStartScreenIsActive) {
    storeProfile();
    launch();
    device.advance(3s);
    arrive(social.addRequest("102", SOLO_CHALLENGE));
    waitFor(DARE);

    // The second challenge arrives while the first is on the table. It must wait, however long,
    // until the start screen is back.
    arrive(social.addRequest("102", R"({"type": "2", "score": 30})"));
    device.advance(10s);
    returnToCastle();
    waitFor("Bob Stone scored 30. Can you beat that?");
    EXPECT_TRUE(gameSettings().isTableActive());
}

TEST_F(FacebookTest, AnInvitationLeadsToTheLobbyOnlyOnce) {
    launchToCastle();
    arrive(social.addRequest("102", R"({"type": "1", "roomId": "4-19"})"));
    waitFor("roomSearch");
    // Coming back to the start screen is the moment at which a waiting request is taken up, so a
    // used invitation would show itself here.
    returnToCastle();
    device.advance(3s);
    EXPECT_FALSE(gameSettings().isTableActive());
}

TEST_F(FacebookTest, ThePromptsTakeTurnsUntilOneIsRefused) {
    build.googlePlayAppId = "org.example.hauntdash";
    launchToCastle();
    prompt();
    EXPECT_TRUE(device.find<RateItPopup>());

    prompt();
    // A cancelled login leaves the popup open for another try. A cancelled invitation closes it,
    // but does not count as having invited anyone.
    social.loginOutcome = DialogOutcome::Cancelled;
    tapAndWait("invite");
    ASSERT_TRUE(device.find<FacebookFriendsInvitePopup>());
    social.loginOutcome = DialogOutcome::Finished;
    social.dialogOutcome = DialogOutcome::Cancelled;
    tapAndWait("invite");
    EXPECT_FALSE(device.find<FacebookFriendsInvitePopup>());
    EXPECT_FALSE(FacebookInviteButton::isFriendsInvited());

    prompt();
    prompt();
    tapAndWait(localize("no_thanks"));
    // The relaunch shows that turning one prompt down does not keep the rating prompt away for
    // good.
    relaunch();
    prompt();
    prompt();
    EXPECT_TRUE(device.find<RateItPopup>());
}

TEST_F(FacebookTest, AnInvitationEarnsFiveLivesAndAResultCanBeTweeted) {
    launchToCastle();
    enterSurvival();
    go();
    grabWrong();
    waitFor("invite");
    device.advance(1s);
    // The failed dialog earns nothing, but the login before it holds and the id is kept. That is
    // why the second try adds no call to the list below.
    social.dialogOutcome = DialogOutcome::Failed;
    tapAndWait("invite");
    EXPECT_EQ(AppsUtil::getLives(), 1);
    EXPECT_EQ(Facebook::storedId(), "101");
    social.dialogOutcome = DialogOutcome::Finished;
    tapAndWait("invite");
    // The one life that was there and the five earned make 6.
    EXPECT_EQ(AppsUtil::getLives(), 6);
    EXPECT_FALSE(device.find("+5 lives"));
    EXPECT_TRUE(FacebookInviteButton::isFriendsInvited());
    EXPECT_THAT(social.calls, ElementsAre(LOGIN, "GET me"));

    device.pressKey(Key::Back);
    waitForScreen(MainUI::GAME_OVER);
    int shared = 0;
    MainUI::instance().addEventListener(UIEvent::TWITTER_SHARED, this, [&] { ++shared; });
    tapAndWait("tweet");
    // Only the finished tweet counts as shared, so the cancelled one leaves the count at 1.
    social.dialogOutcome = DialogOutcome::Cancelled;
    tapAndWait("tweet");
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(social.tweets.at(0), "I’m playing Hauntdash.\nGame mode:" + localize("HintInStartGame.singleplayer") +
                                       ".\nScore:0.\nNo. 1 of 1.\nhttp://example.org/hd");
}

} // namespace
} // namespace hd
