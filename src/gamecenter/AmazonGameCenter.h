#pragma once

#include "gamecenter/IGameCenter.h"

namespace hd {

/// Amazon's GameCircle, which signs the player in by itself and tells the game nothing of it.
class AmazonGameCenter final : public IGameCenter {
public:
    using IGameCenter::IGameCenter;

    bool isSignedIn() const override { return true; }
    std::string_view icon() const override { return "amazon_gamecircle"; }

private:
    void subscribe(LeaderboardExtension& service) override {
        service.addEventListener(LeaderboardExtension::READY, this, [&service] { service.placePopupsAtTop(); });
    }
};

} // namespace hd
