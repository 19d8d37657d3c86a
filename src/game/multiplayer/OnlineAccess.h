#pragma once

#include "game/data/BuildSettings.h"
#include "game/utils/ProfileUtil.h"
#include "platform/net/ServerAccess.h"

namespace hd {

/// The profile setting that holds the player's password for every online service.
inline constexpr std::string_view ONLINE_ID = "onlineId";

/// Empty for a profile that has never been online.
inline std::string activeOnlineId() {
    return ProfileUtil::getActiveProfileSettings()[ONLINE_ID].asString().value_or("");
}

inline ServerAccess serverAccess() {
    const BuildSettings& build = buildSettings();
    return {build.serverUrl, build.caFile, build.apiKey, build.secretKey};
}

} // namespace hd
