/*
 * Scripted versions of the advertising, leaderboard, push and location services, most of which
 * write each request as a short text into the call log they inherit. Nothing answers by itself: a
 * test sets the public flags that the queries return, or raises an event. Taking the calls empties
 * the log, so each check sees just what happened since the last one.
 */
#pragma once

#include "platform/extensions/AdMobExtension.h"
#include "platform/extensions/LeaderboardExtension.h"
#include "platform/extensions/LocationExtension.h"
#include "platform/extensions/PushExtension.h"
#include "platform/extensions/VungleExtension.h"

#include <fmt/format.h>

// Stand-ins that note what they are asked to do. The test raises their events.

namespace hd {

struct CallLog {
    using Calls = std::vector<std::string>;

    /// The calls since it was last asked.
    Calls takeCalls() { return std::exchange(calls, {}); }

    Calls calls;
};

struct ScriptedAdMob final : AdMobExtension, CallLog {
    void init(const std::string& publisherId) override { calls.push_back("init " + publisherId); }
    // The units keep their order: "video-a" and "video-i" with `Showing::Later` are noted as "load
    // video-a video-i", and with another showing as "show video-a video-i".
    void loadInterstitial(const std::vector<std::string>& units, Showing showing) override {
        calls.push_back(fmt::format("{} {}", showing == Showing::Later ? "load" : "show", fmt::join(units, " ")));
    }
    bool isInterstitialReady() const override { return ready; }
    void showReadyInterstitial() override { calls.emplace_back("show ready"); }

    bool ready = false;
};

struct ScriptedVungle final : VungleExtension, CallLog {
    bool create(const Options&) override {
        calls.emplace_back("create");
        return true;
    }
    bool isAdAvailable() const override { return available; }
    void displayAd(Form form) override { calls.emplace_back(form == Form::Video ? "video" : "interstitial"); }

    bool available = true;
};

struct ScriptedLeaderboard final : LeaderboardExtension, CallLog {
    bool create() override { return available; }
    void placePopupsAtTop() override { calls.emplace_back("popups at top"); }
    // Only notes the wish; `isSignedIn` stays false until the test calls `completeSignIn`.
    void signIn() override { calls.emplace_back("sign in"); }
    void signOut() override { signedIn = false; }
    bool isSignedIn() const override { return signedIn; }
    void submitScore(const std::string& boardId, int score) override {
        calls.push_back(fmt::format("submit {} to {}", score, boardId));
    }
    void showLeaderboard(const std::string& boardId) override { calls.push_back("show " + boardId); }

    void completeSignIn(const std::string& alias) {
        // Set before the event, so that a listener which asks `isSignedIn` already gets true.
        signedIn = true;
        dispatchEvent(SIGNED_IN, alias);
    }

    bool available = true;
    bool signedIn = false;
};

struct ScriptedPush final : PushExtension, CallLog {
    void setDeviceReady() override { calls.emplace_back("ready"); }
    void registerForPushNotification() override { calls.emplace_back("register"); }
};

struct ScriptedLocation final : LocationExtension {
    void requestUpdates(Milliseconds every) override { interval = every; }

    // Zero until updates are requested; a later request replaces the earlier interval.
    Milliseconds interval{};
};

} // namespace hd
