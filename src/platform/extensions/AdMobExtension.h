#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>
#include <vector>

namespace hd {

/// AdMob's one slot for a full-screen advertisement, be it a picture or a video.
class AdMobExtension : public EventDispatcher {
public:
    static constexpr Event<> RECEIVED{"receivedAd"};
    static constexpr Event<> FAILED_TO_RECEIVE{"failedToReceiveAd"};
    static constexpr Event<> DISMISSED{"screenDismissed"};

    enum class Showing { Later, WhenLoaded };

    virtual void init(const std::string& publisherId) = 0;
    /// The extension picks the unit that belongs to its platform.
    virtual void loadInterstitial(const std::vector<std::string>& units, Showing showing) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showReadyInterstitial() = 0;
};

} // namespace hd
