#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Time.h"

namespace hd {

/// Where the device is, as far as it tells.
struct LocationSample {
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    double speed = 0;
};

/// The device's location service. One that fails stays silent.
class LocationExtension : public EventDispatcher {
public:
    static constexpr Event<LocationSample> UPDATE{"update"};

    virtual void requestUpdates(Milliseconds interval) = 0;
};

} // namespace hd
