#pragma once

#include "game/multiplayer/MultiplayerEvent.h"

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace hd {

/// A moment in the life of a room: how many games have ended in it, and how many cards the present one has dealt.
struct Turn {
    int game = 0;
    int round = 0;

    auto operator<=>(const Turn&) const = default;
};

/// A claim on a figure, or its concession to whoever has claimed it.
struct PlayerAction {
    bool pick = false;
    std::string player;
    FigureType figure = FigureType::GHOST;
    /// On the round clock of the player's own device.
    Milliseconds time{};

    bool operator==(const PlayerAction&) const = default;
};

/// A line by which the devices of a room keep in step. It travels through the room's chat; see docs/rooms.md.
struct MultiplayerCommand {
    static constexpr std::string_view PREFIX = "#<mul_command>#-";

    enum Kind {
        START_NEW_GAME = 1,
        CARD_CLICKED = 2,
        PLAYER_READY_PHASE2 = 3,
        HOST_PLAYER_CHANGE_NAME = 5,
        PLAYER_ACTION = 6,
        PLAYER_CHANGE_AVATAR = 7,
        ALL_IS_READY = 8,
        PLAYER_READY_PHASE1 = 9,
        READY_PLAYERS_NUMBER = 10,
        REQUEST_MISSING_MESSAGES = 11,
        SHOW_FOOTS = 12,
        SHOW_FOOTS_COMPLETED = 13,
        FINAL_SCORE = 14,
    };

    /// Whether a line is kept from the chat panel, be it a valid command or not.
    static bool appearsIn(std::string_view line) { return line.find(PREFIX) != std::string_view::npos; }
    /// Whether a name can stand in a field.
    static bool isPlayerName(std::string_view name);

    /// Nothing for chat, for an unknown number, and for a field that is missing or out of range.
    static std::optional<MultiplayerCommand> parse(std::string_view line);
    std::string toLine() const;
    /// Whether commands of this kind belong to one turn, and mean nothing in any other.
    bool isBoundToTurn() const;

    bool operator==(const MultiplayerCommand&) const = default;

    Kind kind = CARD_CLICKED;
    std::string player{};
    /// The player's new name or new face.
    std::string text{};
    /// Of taps on Go, or of the cards that a player has won.
    int count = 0;
    bool knockedOut = false;
    PlayerAction action{};
    std::vector<ChatLine> history{};
    /// Without it a command is meant for the present turn.
    std::optional<Turn> turn{};
};

} // namespace hd
