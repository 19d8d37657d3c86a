#pragma once

#include "game/data/CardData.h"
#include "game/data/GameMode.h"
#include "platform/core/Time.h"

#include <optional>
#include <string>
#include <vector>

namespace hd {

struct AiSeat {
    std::string name;
    int level = 1;
};

/// The options of an online room's host, which hold on every device.
struct HostSettings {
    int countdown = 1;
    bool isBabyModeEnabled = false;
    int maxCardsShown = 20;
    bool errorsAllowed = true;
};

/// The game that a menu has chosen: round this device, in an online room, or against the world.
struct GameConfiguration {
    GameMode gameMode = GameMode::Hotseat;
    /// The seats taken in a local game.
    int players = 0;
    /// The people at the host's device besides its owner, and its computer players, both in seat order.
    std::vector<std::string> hostPlayers;
    std::vector<AiSeat> ai;
    /// The deck that all devices share, in both online modes.
    std::vector<CardData> cards;

    // An online room.
    std::string creator;
    int maxPlayers = 0; ///< devices
    std::optional<HostSettings> hostSettings;
    int curCardIndex = 0;
    int gamesPlayed = 0;

    // A round against the world.
    std::string gameName;
    Milliseconds gameTime{};
    Milliseconds elapsedTime{};
    Milliseconds pauseTime{};
};

} // namespace hd
