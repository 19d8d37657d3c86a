#pragma once

#include "server/rooms/Room.h"
#include "server/rooms/Session.h"

#include <map>
#include <unordered_map>

namespace hd::server {

/// Everyone who is online and every room: moves users in and out, tells the others, and clears away what is abandoned.
class Lobby {
public:
    /// The number of the server's run keeps room ids from being used again after a restart.
    explicit Lobby(int run) : run_(run) {}

    /// Starts a session, in place of any that the user had.
    Session& signIn(const std::string& user, std::shared_ptr<Link> link, Milliseconds allowance);
    void signOut(Session& session);
    void pause(Session& session);
    void resume(Session& session, std::shared_ptr<Link> link);
    /// Ends the pauses that have run out, and removes the rooms whose creators never came.
    void sweep();

    Session* sessionOn(const Link& link) const;
    Session* sessionWith(const std::string& token) const;
    std::vector<std::string> users() const;

    Room& create(Session& session, const std::string& name, int maxUsers, const Value& properties);
    void join(Session& session, Room& room, const std::string& password);
    void leave(Session& session, Room& room);
    void subscribe(Session& session, const Room& room, bool isSubscribed);
    void update(Session& session, Room& room, const PropertyUpdate& update);
    void destroy(Session& session, Room& room);

    Room* findRoom(std::string_view id);
    /// Oldest first.
    std::vector<const Room*> rooms() const;

private:
    struct Visitor {
        Session session;
        Room* room = nullptr;
        bool isSubscribed = false;
        /// A room that the user has created and not joined yet, and until when it waits.
        Room* waitingRoom = nullptr;
        Moment waitsUntil;
    };

    /// Orders room ids, which differ only in their last number, by age.
    struct ByAge {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return std::pair(a.size(), a) < std::pair(b.size(), b);
        }
    };

    Visitor& visitor(const Session& session) { return visitors_.at(session.user()); }
    void attach(Session& session, std::shared_ptr<Link> link);
    void announce(const Room& room, const Session& cause, std::string_view event, Value details = {});

    int run_;
    std::int64_t roomsCreated_ = 0;
    std::map<std::string, Room, ByAge> rooms_;
    std::unordered_map<std::string, Visitor> visitors_;
    std::unordered_map<std::string, Session*> sessionsByToken_;
    std::unordered_map<const Link*, Session*> sessionsByLink_;
};

} // namespace hd::server
