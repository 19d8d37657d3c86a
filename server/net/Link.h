#pragma once

#include <memory>
#include <string>

namespace hd::server {

/// One client's WebSocket. None of its operations calls the service back before it returns.
class Link {
public:
    virtual ~Link() = default;

    virtual const std::string& address() const = 0;
    /// Reads one more message. The service asks for each, which keeps its answers in order.
    virtual void receive() = 0;
    virtual void send(std::string message) = 0;
    /// Closes once everything is sent.
    virtual void close() = 0;
};

/// Talks to clients over WebSockets.
class LinkService {
public:
    virtual void onMessage(const std::shared_ptr<Link>& link, std::string_view message) = 0;
    /// A message that was asked for will never come: the link has broken, or stayed silent too long.
    virtual void onLost(const Link& link) = 0;

protected:
    ~LinkService() = default;
};

} // namespace hd::server
