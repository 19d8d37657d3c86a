/*
 * Starts the advertising networks, asks the server whether interstitials are allowed and picks a
 * network for each showing. initAds() begins a connection check, whose callback runs
 * reallyInitAds(); that requests the switch and sets up Vungle and AdMob without waiting for the
 * reply. The show functions keep the caller's callback, and a closing advertisement of either
 * network runs it through onAdClosed(). adMobUsable_ and vungleUsable_ tell which network may be
 * used, and a showing needs at least one of them.
 */
#include "game/utils/Ads.h"

#include "game/multiplayer/OnlineAccess.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/extensions/AdMobExtension.h"
#include "platform/extensions/Extensions.h"
#include "platform/extensions/VungleExtension.h"

namespace hd {

namespace {

using Showing = AdMobExtension::Showing;

constexpr int TRIES_IN_CYCLE = 3;
constexpr Milliseconds SHORT_PAUSE = 10s;
constexpr Milliseconds LONG_PAUSE = 180s;

// Takes a comma-separated list: "a,b" is handed over as two units. The AdMob extension must exist;
// callers come here with adMobUsable_ set or after an AdMob failure event.
void load(const std::string& units, Showing showing) {
    const auto each = split(units, ',');
    extensions().adMob->loadInterstitial(std::vector<std::string>(each.begin(), each.end()), showing);
}

void load(const std::string& amazonUnit, const std::string& otherUnits, Showing showing) {
    load(AppsUtil::isAmazon() ? amazonUnit : otherUnits, showing);
}

void loadInterstitial(Showing showing) {
    load(buildSettings().adMobAmazonInterstitialUnit, buildSettings().adMobInterstitialUnits, showing);
}

void run(Ads::Callback& pending) {
    // Emptied before the call, so that a callback can ask for another advertisement and store a
    // new one, and none runs twice.
    if (const Ads::Callback callback = std::exchange(pending, {}))
        callback();
}

} // namespace

void Ads::initAds() {
    const bool isMobile = AppsUtil::isAmazon() || AppsUtil::isAndroid() || AppsUtil::isIOS();
    if (isMobile && (extensions().adMob || extensions().vungle) && !buildSettings().serverUrl.empty())
        instance().connection_.emplace(serverAccess().addressOf("/"), [] { instance().reallyInitAds(); });
}

void Ads::reallyInitAds() {
    if (!connection_->connectionPresent())
        return;
    // The reply comes after this function has returned, so the networks are set up when
    // checkRequest() preloads. preloadIT() must follow initAdMob(), since it does nothing until
    // adMobUsable_ is set.
    checkShowIT();
    initVungle();
    initAdMob();
    preloadIT();
}

void Ads::checkShowIT() {
    // Counts 1, 2, 3, 1 and so on. Failed tries 1 and 2 are repeated after 10 seconds, try 3 after
    // 180; a good reply ends the series.
    tryCounter_ = tryCounter_ % TRIES_IN_CYCLE + 1;
    AppsUtil::serverRequestFL(*this, "/not/showad.php", {}, [this](const ServerReply& reply) {
        if (reply.ok())
            checkRequest(reply.variables);
        else
            scheduler().after(*this, tryCounter_ < TRIES_IN_CYCLE ? SHORT_PAUSE : LONG_PAUSE,
                              [this] { checkShowIT(); });
    });
}

void Ads::checkRequest(const UrlVariables& reply) {
    const Date now = scheduler().date();
    // A player with no recorded first launch counts as having begun a millisecond ago, thus as a
    // new one.
    const Date firstLaunch = DB::getObject("firstLaunch").asDate().value_or(now - 1ms);
    switch_ = AdSwitch::read(reply, firstLaunch, now, AppsUtil::isAndroid());
    if (showIT())
        preloadIT();
}

void Ads::initVungle() {
    VungleExtension* vungle = extensions().vungle.get();
    const BuildSettings& build = buildSettings();
    // create() is not called on Amazon, so Vungle never serves there.
    vungleUsable_ = vungle && !AppsUtil::isAmazon() &&
                    vungle->create({build.appleAppId, build.googlePlayAppId, /*sound*/ true, /*backButton*/ false});
    if (vungleUsable_)
        vungle->addEventListener(VungleExtension::FINISHED, this, &Ads::onAdClosed);
}

void Ads::initAdMob() {
    AdMobExtension* adMob = extensions().adMob.get();
    if (!adMob)
        return;
    adMob->init(buildSettings().adMobPublisherId);
    adMob->addEventListener(AdMobExtension::DISMISSED, this, &Ads::onAdClosed);
    adMob->addEventListener(AdMobExtension::FAILED_TO_RECEIVE, this, &Ads::onAdMobFailed);
    adMob->addEventListener(AdMobExtension::RECEIVED, this, [this] {
        adMobUsable_ = true;
        adMobRetry_.cancel();
    });
    adMobUsable_ = true;
}

void Ads::preloadIT() {
    if (instance().adMobUsable_ && !extensions().adMob->isInterstitialReady())
        loadInterstitial(Showing::Later);
}

void Ads::showInterstitial(Callback onClosed) {
    Ads& self = instance();
    // A refusal runs no callback, and also drops one still pending from an earlier call.
    if (!showIT() || !ITpresent()) {
        self.interstitialCallback_ = {};
        return;
    }
    if (onClosed)
        self.interstitialCallback_ = std::move(onClosed);
    if (!rng().chance(PROBABILITY_IT))
        return run(self.interstitialCallback_);
    // An Amazon device calls itself Android as well, and follows Android's switch while its own is off.
    const BuildSettings& build = buildSettings();
    if (AppsUtil::isAmazon() && self.switch_.showAmazon) {
        if (self.adMobUsable_)
            load(build.adMobAmazonInterstitialUnit, Showing::WhenLoaded);
    } else if ((AppsUtil::isAndroid() && self.switch_.showAndroid) || (AppsUtil::isIOS() && self.switch_.showiOS)) {
        // With both networks ready, Vungle gets 0.9 × 0.35 = 31.5% of the calls that reach the
        // draw, AdMob 58.5%, and 10% show nothing. AdMob takes over when Vungle has no
        // advertisement.
        if (self.vungleUsable_ && rng().chance(PROBABILITY_RV) && extensions().vungle->isAdAvailable())
            extensions().vungle->displayAd(VungleExtension::Form::Interstitial);
        else if (self.adMobUsable_)
            load(build.adMobInterstitialUnits, Showing::WhenLoaded);
    }
}

void Ads::showVideo(Callback reward) {
    Ads& self = instance();
    if (!RVpresent()) {
        self.videoCallback_ = {};
        return;
    }
    if (reward)
        self.videoCallback_ = std::move(reward);
    // What can be shown without loading goes first: a Vungle video, then an AdMob interstitial
    // that is ready. Only then is a video unit loaded, to appear on arrival.
    if (self.vungleUsable_ && extensions().vungle->isAdAvailable())
        extensions().vungle->displayAd(VungleExtension::Form::Video);
    else if (self.adMobUsable_ && extensions().adMob->isInterstitialReady())
        extensions().adMob->showReadyInterstitial();
    else if (self.adMobUsable_)
        load(buildSettings().adMobAmazonVideoUnit, buildSettings().adMobVideoUnits, Showing::WhenLoaded);
}

// Closing events of both networks lead here without telling which kind closed, so each callback
// that is set gets run.
void Ads::onAdClosed() {
    run(interstitialCallback_);
    run(videoCallback_);
}

// AdMob is left alone for a while, and counts as usable again when it next delivers.
void Ads::onAdMobFailed() {
    adMobUsable_ = false;
    interstitialCallback_ = {};
    // A repeated failure restarts the pause and does not add a second retry.
    adMobRetry_.cancel();
    // Loads directly, because preloadIT() does nothing while adMobUsable_ is false. Another
    // failure leads back here for a further 180 seconds.
    scheduler().after(adMobRetry_, LONG_PAUSE, [] { loadInterstitial(Showing::Later); });
}

} // namespace hd
