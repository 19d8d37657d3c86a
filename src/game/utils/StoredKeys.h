#pragma once

#include <algorithm>
#include <string_view>

namespace hd {

/// A key under which the game keeps a value between runs, in a file of that name.
struct StoredKey {
    std::string_view name;
    /// Whether the player would miss what it holds, were it lost: they are told so.
    bool missed = false;
};

/// Every key that the game stores. The store takes no other, and checks each of them at start.
inline constexpr StoredKey STORED_KEYS[]{
    {"profiles", true},
    {"firstLaunch"},
    {"lives", true},
    {"rate"},
    {"prev_popup"},
    {"rate_alert"},
    {"facebook_invite"},
    {"world_cup_popup_data"},
    {"inGameHints"},
    {"userSettings"},
    {"isPushNotificationRegistered"},
    {"gamesToSend", true},
    {"errors"},
    {"deviceID"},
    {"skipDeviceInfo"},
    {"device_passes"},
    // The local best results, by game mode.
    {"board_Survival", true},
    {"board_Hotseat", true},
    {"board_vs_world", true},
    {"board_hotseat_online", true},
};

constexpr const StoredKey* findStoredKey(std::string_view name) {
    const auto* found = std::ranges::find(STORED_KEYS, name, &StoredKey::name);
    return found == std::end(STORED_KEYS) ? nullptr : found;
}

} // namespace hd
