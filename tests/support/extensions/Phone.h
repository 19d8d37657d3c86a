#pragma once

#include "support/extensions/ScriptedServices.h"
#include "support/extensions/ScriptedSocial.h"
#include "support/game/GameFixture.h"

namespace hd {

/// Turns the game's device into a phone with every service, from its next launch on.
struct Phone {
    static constexpr const char* ANDROID = "Android Linux";
    static constexpr const char* IOS = "Apple iOS";
    static constexpr const char* AMAZON = "Amazon Android";

    explicit Phone(GameDriver& game, std::string_view manufacturer = ANDROID);

    std::shared_ptr<ScriptedSocial> social = std::make_shared<ScriptedSocial>();
    std::shared_ptr<ScriptedAdMob> adMob = std::make_shared<ScriptedAdMob>();
    std::shared_ptr<ScriptedVungle> vungle = std::make_shared<ScriptedVungle>();
    /// That of the phone's own platform.
    std::shared_ptr<ScriptedLeaderboard> leaderboard = std::make_shared<ScriptedLeaderboard>();
    std::shared_ptr<ScriptedPush> push = std::make_shared<ScriptedPush>();
    std::shared_ptr<ScriptedLocation> location = std::make_shared<ScriptedLocation>();
};

} // namespace hd
