#pragma once

#include "platform/core/Value.h"
#include "server/host/Certificate.h"
#include "server/net/EventLoop.h"

#include <thread>

namespace hd::server {

/// Our private chat server: a child process that is started again when it ends, and never outlives us.
class Prosody {
public:
    struct Settings {
        std::filesystem::path folder;
        std::string host;
        std::string interface;
        int port;
        Certificate certificate;
    };

    /// Called on the event loop with each question of our modules. Prosody stands still until it has the reply.
    using Oracle = std::function<void(const Value& question, const std::function<void(const Value&)>& reply)>;

    static bool isInstalled();

    Prosody(const Settings& settings, EventLoop& loop, Oracle oracle);

private:
    void supervise(const std::stop_token& stop);
    void runOnce(const std::stop_token& stop);

    std::filesystem::path folder_;
    std::vector<std::string> environment_;
    EventLoop& loop_;
    Oracle oracle_;
    std::jthread thread_;
};

} // namespace hd::server
