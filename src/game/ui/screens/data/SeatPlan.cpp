/*
 * Keeps the line-up as a fixed array of seats and turns it into stored values or into a game's
 * settings. Every seat made from a type goes through one method, which settles its name against
 * the seats already taken. The rest is derived from the seats when asked, so an edit leaves no
 * counts to update. A single online seat turns the local game into a room.
 */
#include "game/ui/screens/data/SeatPlan.h"

#include "game/data/AIPlayerLevel.h"
#include "game/multiplayer/MultiplayerCommand.h"
#include "platform/ui/ResourceManager.h"

#include <algorithm>
#include <charconv>

namespace hd {
namespace {

/// "Player" is followed by "Player-1", and that by "Player-2". Where no number follows the dash, one takes its place.
std::string countedUp(const std::string& name) {
    // Only the first dash counts, and all that follows it is replaced: "Anna-x" becomes "Anna-1".
    // When no number can be read, or it does not fit in 16 bits, the count starts from zero.
    const std::size_t dash = name.find('-');
    std::uint16_t number = 0;
    if (dash != std::string::npos)
        std::from_chars(name.data() + dash + 1, name.data() + name.size(), number);
    return name.substr(0, dash) + "-" + std::to_string(number + 1);
}

/// Today's default name, or that name counted up, as earlier games stored it.
bool isDefaultName(const std::string& name) {
    const std::string base = SeatPlan::defaultName();
    if (!name.starts_with(base))
        return false;
    const std::string_view rest = std::string_view(name).substr(base.size());
    // With the base "Player", both "Player" and "Player-2" pass, but "Player-" and "Player2" do
    // not.
    return rest.empty() ||
           (rest.size() > 1 && rest.front() == '-' &&
            std::ranges::all_of(rest.substr(1), [](char letter) { return letter >= '0' && letter <= '9'; }));
}

} // namespace

SeatPlan::SeatPlan(const std::string& ownName, const Value& stored) {
    // Set before the others, so that a stored seat with the same name is the one that gets counted
    // up.
    seats_.front() = {std::string(HUMAN), ownName};
    for (std::size_t index = 1; index < seats_.size(); ++index) {
        const Value& seat = stored.at(index);
        seats_[index] = newSeat(seat["type"].asString().value_or(""), seat["name"].asString().value_or(""));
    }
}

std::string SeatPlan::defaultName() {
    return localize("player.default");
}

Value SeatPlan::toStored() const {
    Value stored = Value::list();
    // Loses the number of a counted default name too; reading the seats back in order gives out
    // the numbers afresh.
    for (const auto& [type, name, isDefault] : seats_)
        stored.push(Value::map({{"type", type}, {"name", isDefault ? std::string() : name}}));
    return stored;
}

void SeatPlan::add(std::string_view type) {
    if (const auto seat = std::ranges::find(seats_, EMPTY, &Seat::type); seat != seats_.end())
        *seat = newSeat(type, {});
}

void SeatPlan::free(int index) {
    // The first seat cannot be freed, since the profile's player sits there.
    if (index > 0)
        seats_.at(static_cast<std::size_t>(index)) = {};
}

void SeatPlan::rename(int index, const std::string& name) {
    // The seat's own name counts as taken as well, so typing it again changes nothing. A new name
    // clears the default mark and is therefore stored as typed.
    if (isEditable(index) && MultiplayerCommand::isPlayerName(name) && isPlayerNameUnique(name))
        seats_.at(static_cast<std::size_t>(index)) = {std::string(HUMAN), name};
}

bool SeatPlan::isPlayerNameUnique(std::string_view name) const {
    return std::ranges::count(seats_, name, &Seat::name) == 0;
}

std::vector<std::string> SeatPlan::getHostPlayers() const {
    std::vector<std::string> names;
    // Passes over the first seat, which is not editable: the profile's player is not among these
    // names.
    for (int index = 0; index < PLAYERS_MAX; ++index)
        if (isEditable(index))
            names.push_back((*this)[index].name);
    return names;
}

std::vector<AiSeat> SeatPlan::getAIPlayers() const {
    std::vector<AiSeat> computers;
    for (const Seat& seat : seats_)
        if (const AIPlayerLevel* level = AIPlayerLevel::getAiByParam(seat.type))
            computers.push_back({seat.name, level->level});
    return computers;
}

GameConfiguration SeatPlan::getSettings() const {
    GameConfiguration game;
    game.gameMode = getGameMode();
    game.hostPlayers = getHostPlayers();
    game.ai = getAIPlayers();
    // A local game counts all seats that are taken. A room counts only its online places and the
    // host, so two online seats give 3, however many others sit at the host's device.
    if (game.gameMode == GameMode::Hotseat)
        game.players = getPlayersCnt();
    else
        game.maxPlayers = getOnlinePlayersCnt() + 1;
    return game;
}

SeatPlan::Seat SeatPlan::newSeat(std::string_view type, std::string name) const {
    // Online seats stay nameless, so several can stand side by side without a clash.
    if (type == HUMAN_ONLINE)
        return {std::string(type)};
    const AIPlayerLevel* level = AIPlayerLevel::getAiByParam(type);
    // Covers the empty kind as well as unknown ones.
    if (!level && type != HUMAN)
        return {};
    // A computer is called after its level in today's language, whatever language its stored name was made in, and so
    // is a person whose name nobody typed.
    const bool isDefault = !level && (!MultiplayerCommand::isPlayerName(name) || isDefaultName(name));
    if (level)
        name = level->aiName();
    else if (isDefault)
        name = defaultName();
    // If "Player" and "Player-1" are taken, a third becomes "Player-2". It still counts as a
    // default name.
    while (!isPlayerNameUnique(name))
        name = countedUp(name);
    return {std::string(type), name, isDefault};
}

int SeatPlan::countOf(std::string_view type) const {
    return static_cast<int>(std::ranges::count(seats_, type, &Seat::type));
}

} // namespace hd
