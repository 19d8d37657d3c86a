/*
 * Holds the rules for one room. Joining takes two steps, checkJoin and then add, which checks
 * nothing itself. Most rights hang on isHosting, which is true of the creator while their seat is
 * kept or they sit in the room, and ends when they leave. An update is checked and built on a copy
 * before it replaces the properties, and a password is stored only as a digest, with a blank left
 * among the properties to show that there is one.
 */
#include "server/rooms/Room.h"

#include "server/common/Refusal.h"
#include "server/common/Secrets.h"

#include <algorithm>

namespace hd::server {

namespace {

// Limits the JSON of all properties together after an update, not the size of the update alone.
constexpr std::size_t MAX_PROPERTY_BYTES = 32 * 1024;
constexpr std::string_view PASSWORD = "password";

/// The name of the player whose record has this key, if it is such a record.
std::optional<std::string_view> recordHolder(std::string_view key) {
    // From "player_ann" this yields "ann"; a key such as "ai" yields nothing. The result points
    // into the key and must not outlive it.
    constexpr std::string_view PREFIX = "player_";
    return key.starts_with(PREFIX) ? std::optional(key.substr(PREFIX.size())) : std::nullopt;
}

} // namespace

Room::Room(std::string id, std::string name, std::string creator, int maxUsers)
    : id_(std::move(id)), name_(std::move(name)), creator_(std::move(creator)), maxUsers_(maxUsers) {}

bool Room::hasUser(std::string_view user) const {
    return std::ranges::find(users_, user) != users_.end();
}

std::vector<std::string> Room::members() const {
    std::vector<std::string> members = users_;
    if (awaitsCreator_)
        members.push_back(creator_);
    return members;
}

void Room::checkJoin(const std::string& user, const std::string& password) const {
    // The creator's kept seat is already counted among the members, so the checks below must not
    // be applied to it.
    if (isHosting(user))
        return;
    if (properties_["gameStarted"].asBool() == true)
        throw Refusal(STARTED);
    // With maxUsers 4, three guests fill a room whose creator has yet to come, since members()
    // then counts four.
    if (std::ssize(members()) >= maxUsers_)
        throw Refusal(FULL);
    // A creator who left and returns needs a free seat and a game not yet started, but no
    // password.
    if (user == creator_)
        return;
    // Whether a password is needed depends on the property alone: once the key is removed, the old
    // digest no longer matters.
    if (properties_.contains(PASSWORD) && !sameSecret(digest(password), passwordHash_))
        throw Refusal(WRONG_PASSWORD);
    if (seatsAtHost(user))
        throw Refusal(NAME_IN_USE);
}

void Room::add(const std::string& user) {
    users_.push_back(user);
    // Turns false when the creator sits down and never true again, so no seat is kept for a
    // creator who leaves later.
    awaitsCreator_ = awaitsCreator_ && user != creator_;
}

void Room::remove(const std::string& user) {
    std::erase(users_, user);
}

Value Room::update(const std::string& user, const PropertyUpdate& update) {
    if (!hasUser(user) && !isHosting(user))
        throw Refusal(NOT_MEMBER);
    const auto writable = [&](const auto& entry) { return mayWrite(user, entry.first, entry.second); };
    const auto removable = [&](const std::string& key) { return mayRemove(user, key); };
    // One forbidden key refuses the whole update.
    if (!std::ranges::all_of(update.written.entries(), writable) || !std::ranges::all_of(update.removed, removable))
        throw Refusal(FORBIDDEN);

    Value shown = Value::map(update.written.entries());
    // The password must be text. What others see, and what is stored, has a blank in its place.
    const auto password = shown[PASSWORD].asString();
    if (password)
        shown.set(PASSWORD, "");
    else if (shown.contains(PASSWORD))
        throw Refusal(BAD_REQUEST);

    Value changed = Value::map(properties_.entries());
    // Removed before the merge, so a key that is both removed and written ends up written.
    for (const std::string& key : update.removed)
        changed.erase(key);
    changed.merge(shown);
    // The last check that can refuse; until here the room is untouched.
    if (changed.toJson().size() > MAX_PROPERTY_BYTES)
        throw Refusal(TOO_LARGE);

    properties_ = std::move(changed);
    if (password)
        passwordHash_ = digest(*password);
    return shown;
}

bool Room::matches(const Value& wanted) const {
    // A key that the room lacks never matches, whatever value is wanted. With nothing wanted,
    // every room matches.
    return std::ranges::all_of(wanted.entries(), [this](const auto& entry) {
        return properties_.contains(entry.first) && properties_[entry.first] == entry.second;
    });
}

Value Room::summary() const {
    return Value::map({{"roomId", id_}, {"name", name_}, {"owner", creator_}, {"maxUsers", maxUsers_}});
}

Value Room::liveState() const {
    // Lists only those who sit in the room, not a creator who is still awaited.
    return Value::map({{"room", summary()},
                       {"users", Value::list(Value::List(users_.begin(), users_.end()))},
                       {"properties", properties_}});
}

bool Room::isHosting(std::string_view user) const {
    return user == creator_ && (awaitsCreator_ || hasUser(user));
}

bool Room::mayWrite(const std::string& user, std::string_view key, const Value& value) const {
    if (const auto holder = recordHolder(key))
        return holder == user || (isHosting(user) && !hasUser(*holder));
    if (isHosting(user))
        return key != "creator" || value.asString() == creator_;
    // The guests clear the seats of a host who has left.
    return (key == "ai" || key == "hostPlayers") && value == Value::list() && !isHosting(creator_);
}

bool Room::mayRemove(const std::string& user, std::string_view key) const {
    // Wider than mayWrite: anyone whom update lets in may remove the record of a player who is not
    // in the room.
    if (const auto holder = recordHolder(key))
        return holder == user || !hasUser(*holder);
    return isHosting(user);
}

// Computer players are entries with a name, and people at the host's device are plain names. A
// guest may share a name with neither.
bool Room::seatsAtHost(const std::string& name) const {
    const auto isComputer = [&](const Value& seat) { return seat["name"].asString() == name; };
    const auto isPerson = [&](const Value& seat) { return seat.asString() == name; };
    return std::ranges::any_of(properties_["ai"].items(), isComputer) ||
           std::ranges::any_of(properties_["hostPlayers"].items(), isPerson);
}

} // namespace hd::server
