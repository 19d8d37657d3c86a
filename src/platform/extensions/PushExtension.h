#pragma once

#include "platform/core/EventDispatcher.h"

namespace hd {

/// The device's registration for push notifications.
class PushExtension : public EventDispatcher {
public:
    /// The player has agreed, and the device has its token.
    static constexpr Event<> PERMISSION_GIVEN{"permissionGivenWithToken"};

    virtual void setDeviceReady() = 0;
    virtual void registerForPushNotification() = 0;
};

} // namespace hd
