#pragma once

#include "game/data/GameConfiguration.h"
#include "platform/core/Value.h"

namespace hd {

/// A game's set-up as the properties of its room at the rooms service.
class RoomRecord {
public:
    /// All the properties of a new room. An empty password is none.
    static Value toProperties(const GameConfiguration& room, const std::string& password);
    /// Nothing unless every value is in range, the names differ and the players fit round the table.
    static std::optional<GameConfiguration> fromProperties(const Value& properties);
    static bool hasPassword(const Value& properties) { return properties.contains("password"); }

    /// What the rooms that can be joined have in common.
    static Value openRooms();
    /// The host's update between games: where the next one begins, and whether the door is shut for it.
    static Value nextGame(int gamesPlayed, int curCardIndex, bool gameStarted);
    /// The update after the host has left a game.
    static Value withoutHostsPlayers();

    /// The computer players and further people at the host's device, in that order.
    static std::vector<std::string> hostsPlayers(const GameConfiguration& room);
};

} // namespace hd
