#pragma once

#include "gamecenter/IGameCenter.h"
#include "platform/core/Instance.h"

#include <memory>

namespace hd {

/// Chooses the leaderboard service of the device's platform, and keeps its adapter for the run.
class GameCenterController final : public Instance<GameCenterController> {
public:
    static void init();
    static bool isSupported() { return gameCenter() && gameCenter()->isSupported(); }
    /// Null on a device without such a service.
    static IGameCenter* gameCenter() { return instance().gameCenter_.get(); }

    /// Makes the first profile, named by the first word of the alias.
    static void onPlayerSignIn(const std::string& alias);

private:
    std::unique_ptr<IGameCenter> gameCenter_;
};

} // namespace hd
