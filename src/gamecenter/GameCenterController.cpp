/*
 * Picks the game center that fits the device and makes a first profile from the name of a player
 * who signs in. The choice runs down a table in order and takes the first platform that recognises
 * the device.
 */
#include "gamecenter/GameCenterController.h"

#include "game/ui/MainUI.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/ProfileUtil.h"
#include "gamecenter/AmazonGameCenter.h"
#include "gamecenter/AndroidGameCenter.h"
#include "gamecenter/IOSGameCenter.h"
#include "platform/extensions/Extensions.h"

namespace hd {

namespace {

template <typename Adapter>
std::unique_ptr<IGameCenter> make(LeaderboardExtension& service) {
    return std::make_unique<Adapter>(service);
}

// One row ties together the device test, the member of `Extensions` that holds the service and the
// function that wraps it in an adapter.
struct Platform {
    bool (*isThisDevice)();
    std::shared_ptr<LeaderboardExtension> Extensions::*service;
    std::unique_ptr<IGameCenter> (*makeAdapter)(LeaderboardExtension&);
};

// Amazon comes first, because its devices may call themselves Android as well.
constexpr Platform PLATFORMS[] = {
    {AppsUtil::isAmazon, &Extensions::gameCircle, make<AmazonGameCenter>},
    {AppsUtil::isAndroid, &Extensions::playGames, make<AndroidGameCenter>},
    {AppsUtil::isIOS, &Extensions::gameCenter, make<IOSGameCenter>},
};

} // namespace

void GameCenterController::init() {
    const auto platform = std::ranges::find_if(PLATFORMS, [](const Platform& each) { return each.isThisDevice(); });
    if (platform == std::end(PLATFORMS))
        return;
    // Where the service is absent, no adapter is made and `gameCenter_` stays as it was.
    if (const auto& service = extensions().*platform->service) {
        instance().gameCenter_ = platform->makeAdapter(*service);
        gameCenter()->init();
    }
}

void GameCenterController::onPlayerSignIn(const std::string& alias) {
    // The first word becomes the name: " Red Fox " gives "Red". Trimming first keeps a leading
    // space from yielding an empty word.
    const std::string name{split(trim(alias), ' ').front()};
    // A sign-in doesn't replace an active profile or take over an existing one of that name.
    if (ProfileUtil::hasActiveProfile() || name.empty() || ProfileUtil::profiles().contains(name))
        return;
    AppsUtil::createProfile(name);
    MainUI::instance().dispatchEvent(UIEvent::PROFILE_CHANGED);
}

} // namespace hd
