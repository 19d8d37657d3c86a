#pragma once

#include "game/data/FigureType.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"

#include <limits>
#include <string>

namespace hd {

struct GameConfiguration;

/// How the player did in one game against the world. Grab times are seconds, in whole milliseconds.
struct VsWorldStatistics {
    int score = 0;
    /// What was left of the round when this game began.
    Milliseconds time{};
    std::string gameName;
    /// Infinite for a game without a grab.
    double fastestAns = std::numeric_limits<double>::infinity();
    double longestAns = 0;
    int right = 0;
    int wrong = 0;
    double average = 0;
};

/// The claim that won a figure.
struct ResolvedClaim {
    std::string name;
    Milliseconds time{};
    FigureType figure;
};

struct ReadyPlayers {
    int maxPlayers = 0;
    int readyPlayers = 0;
};

struct ChatLine {
    /// The player's plain name.
    std::string sender;
    std::string message;

    bool operator==(const ChatLine&) const = default;
};

/// The events of online play. They are raised on the hub, `Multiplayer`, unless it says otherwise.
struct MultiplayerEvent {
    /// On `gameBus()`: the hub is to run this game.
    static constexpr Event<GameConfiguration> MULTIPLAYER_STARTED{"multiplayerStarted"};
    static constexpr Event<> MULTIPLAYER_CONFIGURED{"multiplayer_configured"};
    static constexpr Event<VsWorldStatistics> MULTIPLAYER_TOURNAMENT_GAME_FINISHED{"multiplayerTournamentGameFinished"};
    static constexpr Event<> MULTIPLAYER_DEACTIVATED{"multiplayerDeactivated"};

    /// On the arbitration.
    static constexpr Event<ResolvedClaim> PLAYER_ANSWERED{"playerAnswered"};
    /// Carries the player's name.
    static constexpr Event<std::string> ONLINE_PLAYER_READY{"onlinePlayerReady"};
    static constexpr Event<ReadyPlayers> READY_PLAYERS_NUMBER_CHANGED{"readyPlayersNumberChanged"};

    // On an `AuthenticationHandler`, each with a text for the player.
    static constexpr Event<std::string> AUTHENTICATION_PROGRESS{"authenticationProgress"};
    static constexpr Event<std::string> AUTHENTICATION_SUCCESS{"authenticationSuccess"};
    static constexpr Event<std::string> AUTHENTICATION_FAILED{"authenticationFailed"};
    static constexpr Event<std::string> AUTHENTICATION_INVALID_NAME{"authenticationInvalidName"};

    static constexpr Event<> CHAT_LOGIN{"chatLogin"};
    static constexpr Event<> CHAT_REGISTERED{"chatRegistered"};
    /// Carries the error's text.
    static constexpr Event<std::string> CHAT_ERROR{"chatError"};
    static constexpr Event<> CHAT_DISCONNECT{"chatDisconnect"};
    static constexpr Event<> CHAT_ROOM_JOIN{"chatRoomJoin"};
    /// Every group message, this device's own too.
    static constexpr Event<ChatLine> CHAT_MESSAGE_RECEIVED{"chatMessageReceived"};
    static constexpr Event<ChatLine> CHAT_PRIVATE_MESSAGE_RECEIVED{"chatPrivateMessageReceived"};
    /// In a room game, a line of the chat that this device missed in an outage and has been sent again. One that it
    /// had already, as the others may send after a long chat, does not come here.
    static constexpr Event<ChatLine> CHAT_MESSAGE_RECOVERED{"chatMessageRecovered"};

    static constexpr Event<> CHAT_CONNECTION_RECOVERED{"chatConnectionRecovered"};
    static constexpr Event<> CHAT_CONNECTION_RECOVERY_FAILED{"chatConnectionRecoveryFailed"};
    /// Carries the name of another player, who is back in the chat room.
    static constexpr Event<std::string> CHAT_USER_RECOVERED_CONNECTION{"chatUserRecoveredConnection"};
    static constexpr Event<> APPWARP_CONNECTION_RECOVERED{"appWarpConnectionRecovered"};
    static constexpr Event<> APPWARP_CONNECTION_RECOVERY_FAILED{"appWarpConnectionRecoveryFailed"};
};

} // namespace hd
