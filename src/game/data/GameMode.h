#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace hd {

enum class GameMode {
    Survival,      ///< alone, against a shrinking limit for each card
    Hotseat,       ///< round one device, with or without computer players
    VsWorld,       ///< the timed online challenge
    HotseatOnline, ///< an online room
};

inline constexpr std::array GAME_MODES{GameMode::Survival, GameMode::Hotseat, GameMode::VsWorld,
                                       GameMode::HotseatOnline};

/// The name under which a mode is stored and sent.
constexpr std::string_view toString(GameMode mode) {
    constexpr std::array<std::string_view, GAME_MODES.size()> NAMES{"Survival", "Hotseat", "vs_world",
                                                                    "hotseat_online"};
    return NAMES[static_cast<std::size_t>(mode)];
}

constexpr std::optional<GameMode> parseGameMode(std::string_view name) {
    for (const GameMode mode : GAME_MODES)
        if (toString(mode) == name)
            return mode;
    return std::nullopt;
}

} // namespace hd
