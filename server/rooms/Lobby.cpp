/*
 * Keeps the users who are online and the rooms in step. The visitors own their sessions, and the
 * maps by token and by link only point into them, as the visitors point into the map of rooms;
 * these containers leave their elements in place as they grow, so the pointers hold until an
 * element is erased. Whatever erases a session or a room must therefore clear the pointers to it
 * first. Changes to a room are announced to its subscribed users, except to the one who caused
 * them.
 */
#include "server/rooms/Lobby.h"

#include "server/common/Refusal.h"

#include <fmt/format.h>

namespace hd::server {

namespace {

// Counted from the room's creation. Only sweep() acts on it, so a room may stand somewhat longer,
// until the next sweep.
constexpr auto TIME_FOR_CREATOR_TO_JOIN = 60s;

Moment currentMoment() {
    return Moment::clock::now();
}

// Gives null for an unknown key and, unlike the index operator, adds no entry for it.
template <typename Key>
Session* lookUp(const std::unordered_map<Key, Session*>& sessions, const Key& key) {
    const auto found = sessions.find(key);
    return found == sessions.end() ? nullptr : found->second;
}

} // namespace

Session& Lobby::signIn(const std::string& user, std::shared_ptr<Link> link, Milliseconds allowance) {
    if (const auto older = visitors_.find(user); older != visitors_.end()) {
        if (Link* const olderLink = older->second.session.link()) {
            // Sent before the close, since a WebSocketLink drops what it is given afterwards.
            olderLink->send(R"({"event":"replaced"})");
            olderLink->close();
        }
        // The old visitor must be gone before the emplace below, which would otherwise keep the
        // old session and throw the new one away.
        signOut(older->second.session);
    }
    Session& session = visitors_.emplace(user, Visitor{Session(user, allowance)}).first->second.session;
    sessionsByToken_[session.token()] = &session;
    attach(session, std::move(link));
    return session;
}

// Leaves the room the user sits in and destroys the one that still waits for them, even if guests
// are already in it. The reference to the session is dead on return.
void Lobby::signOut(Session& session) {
    if (Room* const room = visitor(session).room)
        leave(session, *room);
    if (Room* const room = visitor(session).waitingRoom)
        destroy(session, *room);
    sessionsByLink_.erase(session.link());
    sessionsByToken_.erase(session.token());
    // Destroys the session itself, so this comes last: the lines above still read its link, token
    // and user.
    visitors_.erase(visitors_.find(session.user()));
}

// The user stays in visitors_, in their room and under their token, so that sessionWith can still
// find the session to resume. The link's entry goes first, while the session can still name its
// link.
void Lobby::pause(Session& session) {
    sessionsByLink_.erase(session.link());
    session.pause(currentMoment());
    if (const Room* const room = visitor(session).room)
        announce(*room, session, "userPaused");
}

void Lobby::resume(Session& session, std::shared_ptr<Link> link) {
    // The client may notice a broken link before we do; the others then never hear of it.
    if (Link* const broken = session.link()) {
        // Must happen before attach replaces the link; afterwards sessionOn finds nothing for the
        // old one.
        sessionsByLink_.erase(broken);
        broken->close();
    } else if (const Room* const room = visitor(session).room) {
        announce(*room, session, "userResumed");
    }
    attach(session, std::move(link));
}

void Lobby::sweep() {
    const Moment now = currentMoment();
    for (auto next = visitors_.begin(); next != visitors_.end();) {
        // Steps on before the visitor is handled, because signOut erases the entry. Other
        // iterators of an unordered_map survive that.
        Visitor& visitor = (next++)->second;
        if (visitor.session.hasExpired(now))
            signOut(visitor.session);
        else if (visitor.waitingRoom && now >= visitor.waitsUntil)
            destroy(visitor.session, *visitor.waitingRoom);
    }
}

Session* Lobby::sessionOn(const Link& link) const {
    return lookUp(sessionsByLink_, &link);
}

Session* Lobby::sessionWith(const std::string& token) const {
    return lookUp(sessionsByToken_, token);
}

std::vector<std::string> Lobby::users() const {
    std::vector<std::string> users;
    for (const auto& [user, visitor] : visitors_)
        users.push_back(user);
    return users;
}

Room& Lobby::create(Session& session, const std::string& name, int maxUsers, const Value& properties) {
    // The first room of run 7 is "7-1", the next "7-2".
    const std::string id = fmt::format("{}-{}", run_, ++roomsCreated_);
    Room room(id, name, session.user(), maxUsers);
    // Done while the room is still a local object: if the properties are refused, the lobby is
    // unchanged but for the number used up, and an earlier waiting room stays.
    room.update(session.user(), {properties});

    Visitor& creator = visitor(session);
    // A user has at most one room waiting for them, so a new one replaces the last.
    if (creator.waitingRoom)
        destroy(session, *creator.waitingRoom);
    creator.waitingRoom = &rooms_.emplace(id, std::move(room)).first->second;
    creator.waitsUntil = currentMoment() + TIME_FOR_CREATOR_TO_JOIN;
    return *creator.waitingRoom;
}

void Lobby::join(Session& session, Room& room, const std::string& password) {
    Visitor& joiner = visitor(session);
    // Joining the same room again changes nothing and announces nothing.
    if (joiner.room == &room)
        return;
    // Checked before the old room is left, so that a refused user stays where they were.
    room.checkJoin(session.user(), password);
    if (joiner.room)
        leave(session, *joiner.room);
    // The creator has come, so sweep() must no longer remove the room for waiting too long.
    if (joiner.waitingRoom == &room)
        joiner.waitingRoom = nullptr;
    joiner.room = &room;
    room.add(session.user());
    announce(room, session, "userJoinedRoom");
}

void Lobby::leave(Session& session, Room& room) {
    // Also serves as the membership check: it throws for a user who is not in the room, before
    // anything has changed.
    subscribe(session, room, false);
    visitor(session).room = nullptr;
    room.remove(session.user());
    announce(room, session, "userLeftRoom");
    // members() counts a creator who is still awaited, so a new room outlives guests who come and
    // go. Otherwise the last to leave erases it, and the caller's reference with it.
    if (room.members().empty())
        rooms_.erase(rooms_.find(room.id()));
}

void Lobby::subscribe(Session& session, const Room& room, bool isSubscribed) {
    if (!room.hasUser(session.user()))
        throw Refusal(NOT_MEMBER);
    // One flag is enough, as a user sits in one room at a time. It is cleared on leaving, so each
    // room must be subscribed to anew.
    visitor(session).isSubscribed = isSubscribed;
}

void Lobby::update(Session& session, Room& room, const PropertyUpdate& update) {
    const Value written = room.update(session.user(), update);
    const Value removed = Value::list(Value::List(update.removed.begin(), update.removed.end()));
    announce(room, session, "userChangedProperties",
             Value::map({{"properties", written}, {"removed", removed}, {"lockTable", Value::map()}}));
}

void Lobby::destroy(Session& session, Room& room) {
    if (room.creator() != session.user())
        throw Refusal(FORBIDDEN);
    announce(room, session, "roomDestroyed");
    // Every pointer to the room is cleared before the room is erased. The creator may be missing
    // from this list, having left or not yet come.
    for (const std::string& user : room.users()) {
        visitors_.at(user).room = nullptr;
        visitors_.at(user).isSubscribed = false;
    }
    // While a room awaits its creator, it is the creator's waitingRoom; join ends both together.
    if (room.awaitsCreator())
        visitor(session).waitingRoom = nullptr;
    rooms_.erase(rooms_.find(room.id()));
}

Room* Lobby::findRoom(std::string_view id) {
    const auto found = rooms_.find(id);
    return found == rooms_.end() ? nullptr : &found->second;
}

std::vector<const Room*> Lobby::rooms() const {
    std::vector<const Room*> rooms;
    // The map puts shorter ids first and compares those of equal length as text, so "7-9" comes
    // before "7-10".
    for (const auto& [id, room] : rooms_)
        rooms.push_back(&room);
    return rooms;
}

void Lobby::attach(Session& session, std::shared_ptr<Link> link) {
    sessionsByLink_[link.get()] = &session;
    session.attach(std::move(link));
}

void Lobby::announce(const Room& room, const Session& cause, std::string_view event, Value details) {
    const std::string json = details.set("event", event).set("room", room.summary()).set("user", cause.user()).toJson();
    for (const std::string& user : room.users()) {
        // Every user in a room has a visitor, because signOut leaves the room before it erases the
        // entry; at() relies on this.
        if (Visitor& listener = visitors_.at(user); listener.isSubscribed && user != cause.user())
            listener.session.notify(json);
    }
}

} // namespace hd::server
