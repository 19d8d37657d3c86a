#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace hd {

/// One secure WebSocket at a time, served by a thread of its own. Its events come between two frames.
class WebSocketClient final : public EventDispatcher {
public:
    static constexpr Event<std::string> MESSAGE{"message"};
    /// The socket could not be opened, or has been closed from the other end.
    static constexpr Event<> CLOSED{"closed"};

    /// `caFile` holds certificates to trust besides the system's; it may be empty.
    explicit WebSocketClient(std::string caFile);
    /// Gives what has been sent a moment to leave.
    ~WebSocketClient() override;

    /// Opens a socket to an https address, in place of any other. Messages may be sent at once.
    void open(const std::string& url);
    void send(std::string message);
    /// Closes the socket behind what has been sent. Nothing more is heard of it.
    void close();

private:
    class Service;
    class Socket;

    std::string caFile_;
    std::unique_ptr<Service> service_;
    Scope listening_;
};

} // namespace hd
