#pragma once

#include "platform/core/Codecs.h"

namespace hd {

/// What the maker's server says about interstitials. Until it has spoken, no platform shows any.
struct AdSwitch {
    /// False when the present moment, or the player's first launch, lies outside the server's windows.
    bool showIT = true;
    bool showAmazon = false;
    bool showAndroid = false;
    bool showiOS = false;

    static AdSwitch read(const UrlVariables& reply, Date firstLaunch, Date now, bool isAndroid);
};

} // namespace hd
