#pragma once

#include "platform/core/Instance.h"

#include <memory>

namespace hd {

class AdMobExtension;
class LeaderboardExtension;
class LocationExtension;
class PushExtension;
class SocialExtension;
class VungleExtension;

/// The vendors' services that a device offers. An empty slot is a service that it does not support, and the desktop
/// supports none. Every extension answers on the game thread, and never during the call.
struct Extensions {
    std::shared_ptr<SocialExtension> social;
    std::shared_ptr<AdMobExtension> adMob;
    std::shared_ptr<VungleExtension> vungle;
    std::shared_ptr<LeaderboardExtension> gameCircle;
    std::shared_ptr<LeaderboardExtension> playGames;
    std::shared_ptr<LeaderboardExtension> gameCenter;
    std::shared_ptr<PushExtension> push;
    std::shared_ptr<LocationExtension> location;
};

/// The extensions that this run was started with.
struct ActiveExtensions final : Extensions, Instance<ActiveExtensions> {
    explicit ActiveExtensions(Extensions extensions) : Extensions(std::move(extensions)) {}
};

inline const Extensions& extensions() {
    return ActiveExtensions::instance();
}

} // namespace hd
