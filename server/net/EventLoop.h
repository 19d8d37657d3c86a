#pragma once

#include "platform/core/Time.h"
#include "server/host/Certificate.h"
#include "server/net/Admission.h"
#include "server/net/Http.h"
#include "server/net/Link.h"
#include "server/net/Port.h"

namespace hd::server {

/// What is served on the TLS port.
struct Services {
    HttpService& http;
    LinkService& links;
    std::string_view linkPath;
    Milliseconds linkIdleTime;
    ConnectionLimits limits;
};

/// The thread on which all connections and rooms live.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    void serve(Port port, const Certificate& certificate, const Services& services);
    /// Passes each client on to a loopback port, after a line of the greeting and the client's address.
    void relay(Port port, ConnectionLimits limits, int target, std::string greeting);
    void every(Milliseconds interval, std::function<void()> task);
    /// Any thread may call this.
    void post(std::function<void()> task);
    /// Runs until the process is told to stop.
    void run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace hd::server
