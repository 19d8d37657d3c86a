/*
 * Checks when the game asks its two advertising networks for pictures and videos, and what a
 * watched video earns. A test sets the server's switch, launches the game on a pretended phone,
 * and compares the calls logged by each network with what is expected. Events dispatched by hand
 * take the place of the networks' answers. Taking the calls also empties the log, so each
 * expectation covers what happened since the last one.
 */
#include "game/utils/Ads.h"

#include "game/GlobalVars.h"
#include "game/ui/MainUI.h"
#include "game/utils/AppsUtil.h"
#include "platform/ui/ResourceManager.h"
#include "support/extensions/Phone.h"
#include "support/online/OnlineFixture.h"

namespace hd {
namespace {

using Calls = CallLog::Calls;

constexpr auto PRELOAD = "load picture-a picture-i";

class AdsTest : public OnlineFixture {
protected:
    AdsTest() : OnlineFixture({.chat = false}) {}

    /// Without the social network, and so without any other offer than the video.
    void launchOn(const char* manufacturer, const std::string& adSwitch) {
        // The switch must be on the server before the launch, because the game fetches it while
        // starting.
        server.configure("showad.json", adSwitch);
        phone.emplace(*this, manufacturer);
        extensions.social = nullptr;
        launchToCastle();
        // The switch's answer brings a second preload, unless it shuts the interstitials off.
        await("the switch", [this] { return phone->adMob->calls.size() == 3 || !Ads::showIT(); });
        // Clears the calls of the launch, so that a test begins with an empty log.
        phone->adMob->takeCalls();
    }

    /// How often each network was asked, in a thousand games.
    std::pair<int, int> countInterstitials(const std::string& adMobCall) {
        for (int game = 0; game < 1000; ++game)
            Ads::showInterstitial();
        return {std::ranges::count(phone->adMob->takeCalls(), adMobCall),
                std::ranges::count(phone->vungle->takeCalls(), "interstitial")};
    }

    void loseCard() {
        grabWrong();
        waitFor(localize("save_me"));
        device.advance(1.1s);
    }

    std::optional<Phone> phone;
};

TEST_F(AdsTest, InterstitialsFollowThePlatformsSwitchAndTheWindows) {
    const std::string pair = "show picture-a picture-i";
    launchOn(Phone::IOS, R"({"iOS": 1})");
    const auto [adMob, vungle] = countInterstitials(pair);
    // About 900 of 1000 games show an interstitial, and they are shared 65 to 35: 585 and 315. The
    // margin of 50 is roughly three standard deviations, so chance alone should rarely fail the
    // test.
    EXPECT_NEAR(adMob, 585, 50);
    EXPECT_NEAR(vungle, 315, 50);

    launchOn(Phone::AMAZON, R"({"Amazon": 1})");
    // With its own switch on, an Amazon device leaves the second network alone and uses its own
    // units.
    EXPECT_EQ(phone->vungle->calls, Calls{});
    EXPECT_NEAR(countInterstitials("show amazon-picture").first, 900, 40);
    Ads::showVideo();
    EXPECT_EQ(phone->adMob->calls, Calls{"show amazon-video"});

    // An Amazon device is an Android one too, and with only that switch on it takes Android's units.
    launchOn(Phone::AMAZON, R"({"Android": 1})");
    const auto [pairs, vungleOnAmazon] = countInterstitials(pair);
    EXPECT_NEAR(pairs, 900, 40);
    EXPECT_EQ(vungleOnAmazon, 0);

    // Two ways to shut the interstitials off: a switch that does not name this platform, and one
    // whose end date has passed. The video is independent of both and still plays.
    for (const char* shut : {R"({"iOS": 1, "Amazon": 1})", R"({"Android": 1, "EndDate": 1000})"}) {
        launchOn(Phone::ANDROID, shut);
        EXPECT_EQ(countInterstitials(pair), std::pair(0, 0)) << shut;
        Ads::showVideo();
        EXPECT_EQ(phone->vungle->calls, Calls{"video"});
    }
}

TEST_F(AdsTest, AGameOffersOneVideoForALifeAndEndsInAnInterstitial) {
    launchOn(Phone::ANDROID, R"({"Android": 1})");
    // With the other network out, the video has to come from AdMob.
    phone->vungle->available = false;
    enterSurvival();
    go();
    EXPECT_EQ(phone->adMob->takeCalls(), Calls{PRELOAD});
    phone->adMob->ready = true;
    loseCard();
    device.saveScreenshot("video-offer");
    EXPECT_TRUE(device.find("+1 life")) << "what the video earns";
    device.tap(localize("free"));
    EXPECT_EQ(phone->adMob->takeCalls(), Calls{"show ready"});
    // Showing the video earns nothing yet. The life comes when it is dismissed.
    EXPECT_EQ(AppsUtil::getLives(), 1);
    phone->adMob->dispatchEvent(AdMobExtension::DISMISSED);
    EXPECT_EQ(AppsUtil::getLives(), 2);
    EXPECT_FALSE(device.find("+1 life"));

    device.tap(localize("save_me"));
    device.advance(1.1s);
    loseCard();
    // The life from the video was spent on going on, which brings the count from 2 back to 1. The
    // second loss in the same game has no free offer.
    EXPECT_FALSE(device.find(localize("free")));
    device.pressKey(Key::Back);
    waitForScreen(MainUI::GAME_OVER);
    EXPECT_EQ(phone->adMob->takeCalls(), Calls{"show picture-a picture-i"});
    phone->adMob->dispatchEvent(AdMobExtension::DISMISSED);
    // The same event now closes an interstitial, so it must not earn a life as it did after the
    // video.
    EXPECT_EQ(AppsUtil::getLives(), 1);
}

TEST_F(AdsTest, AVideoThatOutlastsItsOfferStillEarnsTheLife) {
    launchOn(Phone::IOS, "{}");
    enterSurvival();
    go();
    loseCard();
    device.tap(localize("free"));
    // Leaves the offer while the video is still running, so that its end arrives on the game over
    // screen.
    device.pressKey(Key::Back);
    waitForScreen(MainUI::GAME_OVER);
    phone->vungle->dispatchEvent(VungleExtension::FINISHED);
    EXPECT_EQ(AppsUtil::getLives(), 2);
    EXPECT_TRUE(globalVars().showAd);
}

TEST_F(AdsTest, ANetworkThatFailsIsAbsentUntilAPacedRetrySucceeds) {
    launchOn(Phone::AMAZON, "{}");
    // Three failures in a row are what makes the network count as absent here.
    for (int failure = 0; failure < 3; ++failure)
        phone->adMob->dispatchEvent(AdMobExtension::FAILED_TO_RECEIVE);
    EXPECT_FALSE(Ads::RVpresent());
    device.minimise();
    // Asking again does not load at once. The retry comes between 179 and 181 seconds later, and
    // the network counts as present again when something is received.
    Ads::preloadIT();
    device.advance(179s);
    EXPECT_EQ(phone->adMob->calls, Calls{});
    device.advance(2s);
    EXPECT_EQ(phone->adMob->calls, Calls{"load amazon-picture"});
    phone->adMob->dispatchEvent(AdMobExtension::RECEIVED);
    EXPECT_TRUE(Ads::RVpresent());
}

TEST_F(AdsTest, NothingStartsUntilTheServerHasBeenReached) {
    setNetwork(Relay::State::Cut);
    // The phone is set up by hand, since launchOn waits for the switch's answer, which cannot come
    // while the network is cut.
    phone.emplace(*this);
    launchToCastle();
    const Milliseconds roundOver = scheduler().now() + 2s;
    await("the first round of tries", [&] { return scheduler().now() > roundOver; });
    EXPECT_FALSE(Ads::RVpresent());
    EXPECT_EQ(phone->adMob->calls, Calls{});

    setNetwork(Relay::State::Up);
    device.minimise();
    // Each poll skips ten seconds of game time, so a long pause between rounds of tries passes
    // quickly.
    const auto skipToNextRound = [this] {
        device.advance(10s);
        return Ads::RVpresent();
    };
    // The limit is on the skipping clock, and must leave a slow answer its real time.
    await("the next round", skipToNextRound, 6h);
    EXPECT_EQ(phone->adMob->calls.front(), "init publisher");
}

} // namespace
} // namespace hd
