#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>

namespace hd {

/// Vungle's video advertisements, which turn with the device.
class VungleExtension : public EventDispatcher {
public:
    static constexpr Event<> FINISHED{"adFinished"};

    struct Options {
        std::string appleAppId;
        std::string googlePlayAppId;
        bool sound = false;
        /// Whether the back key closes an advertisement.
        bool backButton = false;
    };
    enum class Form { Interstitial, Video };

    /// False when the service cannot be had.
    virtual bool create(const Options& options) = 0;
    virtual bool isAdAvailable() const = 0;
    virtual void displayAd(Form form) = 0;
};

} // namespace hd
