#pragma once

#include "game/data/GameConfiguration.h"
#include "game/data/GameSettings.h"
#include "platform/core/Value.h"

#include <array>

namespace hd {

/// Who is to sit round the table. The first seat is the profile's player's, and no two seats bear one name.
class SeatPlan {
public:
    static constexpr int PLAYERS_MAX = GameSettings::MAX_PLAYERS;
    /// The kinds of seat, besides the computer levels' own.
    static constexpr std::string_view HUMAN = "human", HUMAN_ONLINE = "human_online", EMPTY = "empty";
    /// The name of a new person at this device, in today's language, until the player types another.
    static std::string defaultName();

    struct Seat {
        std::string type{EMPTY};
        std::string name{};
        /// A person's name that nobody typed. It is stored as none, so that it follows the language of the game.
        bool isDefaultName = false;

        bool operator==(const Seat&) const = default;
    };

    /// A stored seat of an unknown kind is free, and one whose name cannot be used gets another.
    SeatPlan(const std::string& ownName, const Value& stored);
    Value toStored() const;

    const Seat& operator[](int index) const { return seats_.at(static_cast<std::size_t>(index)); }
    bool isEditable(int index) const { return index > 0 && (*this)[index].type == HUMAN; }

    /// Fills the first free seat, if there is one.
    void add(std::string_view type);
    void free(int index);
    /// Ignores a name that is empty, taken, or unfit for the commands of a room.
    void rename(int index, const std::string& name);
    bool isPlayerNameUnique(std::string_view name) const;

    int getPlayersCnt() const { return PLAYERS_MAX - countOf(EMPTY); }
    int getOnlinePlayersCnt() const { return countOf(HUMAN_ONLINE); }
    std::vector<std::string> getHostPlayers() const;
    std::vector<AiSeat> getAIPlayers() const;
    GameMode getGameMode() const { return getOnlinePlayersCnt() > 0 ? GameMode::HotseatOnline : GameMode::Hotseat; }
    /// A local game, or the seats and places of a room.
    GameConfiguration getSettings() const;

private:
    Seat newSeat(std::string_view type, std::string name) const;
    int countOf(std::string_view type) const;

    std::array<Seat, PLAYERS_MAX> seats_;
};

} // namespace hd
