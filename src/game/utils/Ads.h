#pragma once

#include "game/utils/AdSwitch.h"
#include "game/utils/checkInternetConnection.h"
#include "platform/core/Instance.h"

namespace hd {

/// Decides when an advertisement is shown, and by which network: an interstitial after a game, a video for a life.
/// Nothing starts before the maker's server has been reached, and nothing at all on a device without a network.
///
/// A callback may run long after the call, when any advertisement closes: `guard` what it must not outlive.
class Ads final : public Owner, public Instance<Ads> {
public:
    using Callback = std::function<void()>;

    static constexpr double PROBABILITY_IT = 0.9;
    /// Vungle's share of the interstitials.
    static constexpr double PROBABILITY_RV = 0.35;

    static void initAds();
    /// Has an interstitial loaded, for later.
    static void preloadIT();
    /// Shows one if the server's switch and chance allow it. `onClosed` runs at once when chance does not.
    static void showInterstitial(Callback onClosed = {});
    /// Shows one whatever the switch says. `reward` runs when it closes.
    static void showVideo(Callback reward = {});

    // Either network serves both kinds.
    static bool ITpresent() { return instance().adMobUsable_ || instance().vungleUsable_; }
    static bool RVpresent() { return ITpresent(); }
    static bool showIT() { return instance().switch_.showIT; }

private:
    void reallyInitAds();
    void checkShowIT();
    void checkRequest(const UrlVariables& reply);
    void initVungle();
    void initAdMob();

    void onAdClosed();
    void onAdMobFailed();

    std::optional<checkInternetConnection> connection_;
    AdSwitch switch_;
    int tryCounter_ = 0;
    bool adMobUsable_ = false;
    bool vungleUsable_ = false;
    Callback interstitialCallback_;
    Callback videoCallback_;
    Scope adMobRetry_;
};

} // namespace hd
