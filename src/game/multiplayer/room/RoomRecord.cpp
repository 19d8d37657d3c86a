/*
 * Translates a game's set-up to the properties of its room and back. Writing takes the set-up as
 * it is, while reading trusts nothing: each value is checked on its own first, then isPlayable()
 * checks how they fit together, and one bad value gives up the whole record. The small update maps
 * use the same keys, so that they can replace parts of a record that is already there.
 */
#include "game/multiplayer/room/RoomRecord.h"

#include "game/data/AIPlayerLevel.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/MultiplayerCommand.h"

#include <set>

namespace hd {
namespace {

constexpr int MOST_GAMES = 1'000'000;

template <typename Item, typename Write>
Value listOf(const std::vector<Item>& items, Write write) {
    Value list = Value::list();
    for (const Item& item : items)
        list.push(write(item));
    return list;
}

/// Nothing unless it is a list of which every item can be read.
template <typename Item>
std::optional<std::vector<Item>> readList(const Value& list, std::optional<Item> (*read)(const Value&)) {
    // Items that cannot be read are skipped here and show up as a difference in size below: three
    // items with one bad one give 2 against 3, and so nothing. An empty list is valid, but a value
    // that is no list is not, even though it may have no items either.
    std::vector<Item> items;
    for (const Value& value : list.items())
        if (auto item = read(value))
            items.push_back(std::move(*item));
    return list.isList() && items.size() == list.size() ? std::optional(std::move(items)) : std::nullopt;
}

std::optional<std::string> readName(const Value& value) {
    const auto name = value.asString();
    return name && MultiplayerCommand::isPlayerName(*name) ? name : std::nullopt;
}

std::optional<AiSeat> readComputer(const Value& value) {
    const auto name = readName(value["name"]);
    // A level outside the range from LIGHT to INSANE spoils the seat, and with it the whole list.
    const auto level = value["level"].asInt(AIPlayerLevel::LIGHT, AIPlayerLevel::INSANE);
    return name && level ? std::optional(AiSeat{*name, *level}) : std::nullopt;
}

std::optional<CardData> readCard(const Value& value) {
    return CardData::fromOnlineText(value.asString().value_or(""));
}

std::optional<HostSettings> readHostSettings(const Value& value) {
    const auto countdown = value["countdown"].asInt(0, GameSettings::MAX_COUNTDOWN);
    const auto babyMode = value["isBabyModeEnabled"].asBool();
    const auto cards = value["maxCardsShown"].asInt(1, GameSettings::MAX_CARDS);
    const auto errorsAllowed = value["errorsAllowed"].asBool();
    if (!countdown || !babyMode || !cards || !errorsAllowed)
        return std::nullopt;
    return HostSettings{*countdown, *babyMode, *cards, *errorsAllowed};
}

bool isPlayable(const GameConfiguration& room) {
    const std::vector<std::string> others = RoomRecord::hostsPlayers(room);
    // The set drops duplicates, so its size is one more than the number of the others only if all
    // names differ. With others A and B and the creator A it holds 2 names where 3 are needed, and
    // the room is turned down.
    std::set<std::string> names(others.begin(), others.end());
    names.insert(room.creator);
    // The host's further players come on top of maxPlayers, so the sum must fit the table. As the
    // index is at least 0 when it gets here, asking for it to be below the deck's size also turns
    // down an empty deck.
    return names.size() == others.size() + 1 && room.maxPlayers + std::ssize(others) <= GameSettings::MAX_PLAYERS &&
           room.curCardIndex < std::ssize(room.cards) && std::ssize(room.cards) <= GameSettings::MAX_CARDS;
}

} // namespace

Value RoomRecord::toProperties(const GameConfiguration& room, const std::string& password) {
    // The settings must have been filled in: value() throws if there are none.
    const HostSettings& host = room.hostSettings.value();
    const auto computer = [](const AiSeat& seat) { return Value::map({{"name", seat.name}, {"level", seat.level}}); };
    Value properties = Value::map({
        {"gameMode", toString(room.gameMode)},
        {"creator", room.creator},
        {"maxPlayers", room.maxPlayers},
        {"ai", listOf(room.ai, computer)},
        {"hostPlayers", listOf(room.hostPlayers, std::identity())},
        {"hostSettings", Value::map({{"countdown", host.countdown},
                                     {"isBabyModeEnabled", host.isBabyModeEnabled},
                                     {"maxCardsShown", host.maxCardsShown},
                                     {"errorsAllowed", host.errorsAllowed}})},
        {"cards", listOf(room.cards, std::mem_fn(&CardData::toOnlineText))},
    });
    // A new room starts with gameStarted false, which is what openRooms() looks for.
    properties.merge(nextGame(room.gamesPlayed, room.curCardIndex, false));
    // The key is left out altogether when there is no password, since hasPassword() asks only
    // whether it is there.
    if (!password.empty())
        properties.set("password", password);
    return properties;
}

std::optional<GameConfiguration> RoomRecord::fromProperties(const Value& properties) {
    const auto creator = readName(properties["creator"]);
    const auto maxPlayers = properties["maxPlayers"].asInt(1, GameSettings::MAX_PLAYERS);
    const auto ai = readList(properties["ai"], readComputer);
    const auto hostPlayers = readList(properties["hostPlayers"], readName);
    const auto hostSettings = readHostSettings(properties["hostSettings"]);
    const auto cards = readList(properties["cards"], readCard);
    // Only the lower bound can be checked here. The upper one depends on the deck, and
    // isPlayable() sees to it.
    const auto curCardIndex = properties["curCardIndex"].asInt(0);
    // A missing mode compares as unequal, so it is turned down like a wrong one.
    const bool isRoomGame = properties["gameMode"].asString() == toString(GameMode::HotseatOnline);
    if (!isRoomGame || !creator || !maxPlayers || !ai || !hostPlayers || !hostSettings || !cards || !curCardIndex)
        return std::nullopt;

    GameConfiguration room;
    room.gameMode = GameMode::HotseatOnline;
    room.creator = *creator;
    room.maxPlayers = *maxPlayers;
    room.ai = *ai;
    room.hostPlayers = *hostPlayers;
    room.hostSettings = hostSettings;
    room.cards = *cards;
    room.curCardIndex = *curCardIndex;
    // The one value that is forgiven: if it is missing or out of range, the count starts from 0
    // and the room can still be read.
    room.gamesPlayed = properties["gamesPlayed"].asInt(0, MOST_GAMES).value_or(0);
    return isPlayable(room) ? std::optional(std::move(room)) : std::nullopt;
}

Value RoomRecord::openRooms() {
    return Value::map({{"gameStarted", false}});
}

Value RoomRecord::nextGame(int gamesPlayed, int curCardIndex, bool gameStarted) {
    return Value::map({{"gamesPlayed", gamesPlayed}, {"curCardIndex", curCardIndex}, {"gameStarted", gameStarted}});
}

Value RoomRecord::withoutHostsPlayers() {
    // Empty lists and not missing ones, because fromProperties() turns down a record in which
    // either is no list.
    return Value::map({{"ai", Value::list()}, {"hostPlayers", Value::list()}});
}

// Duplicates are kept, and isPlayable() relies on that to find them. RoomChannel uses the same
// names to decide for whom the host may speak.
std::vector<std::string> RoomRecord::hostsPlayers(const GameConfiguration& room) {
    std::vector<std::string> names;
    for (const AiSeat& seat : room.ai)
        names.push_back(seat.name);
    names.insert(names.end(), room.hostPlayers.begin(), room.hostPlayers.end());
    return names;
}

} // namespace hd
