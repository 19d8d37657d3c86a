#pragma once

#include "support/server/WebProbe.h"

#include <deque>

namespace hd {

/// Talks to the rooms service and waits for each answer. It sends no keep-alive by itself, and its end is a dropped
/// connection.
class RoomsProbe {
public:
    /// Opens the WebSocket only.
    explicit RoomsProbe(const TestServer& server, const std::string& from = LOOPBACK);
    /// Connects as the player, or throws.
    RoomsProbe(const TestServer& server, const Identity& player, const std::string& from = LOOPBACK);

    Value connectRequest(const Identity& player) const;
    const std::string& session() const { return session_; }

    /// Returns the answer. Notifications that come before it are kept.
    Value request(std::string_view op, Value members = {});
    Value nextNotification();
    /// All that the server has sent so far.
    std::vector<Value> takeNotifications();

    std::string createRoom(int maxUsers, const Value& properties = Value::map());
    /// Joins and subscribes, and returns the answer to the join.
    Value enter(const std::string& roomId, const std::string& password = {});

    void sendRaw(std::string_view message);
    Value receive();

private:
    const TestServer& server_;
    TlsSocket socket_;
    std::string user_;
    std::string session_;
    std::deque<Value> notifications_;
    int lastId_ = 0;
};

} // namespace hd
