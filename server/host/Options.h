#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace hd::server {

/// What the host chooses on the command line.
struct Options {
    std::filesystem::path folder;
    /// The name or IPv4 address by which players reach the server.
    std::string host = "127.0.0.1";
    int port = 7443;
    int chatPort = 5222;
    bool withoutChat = false;
    bool endsWithParent = false;
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    std::chrono::seconds roundTime{120};
    std::chrono::seconds pauseTime{30};
    std::chrono::seconds recoveryTime{30};
    std::chrono::seconds idleTime{10};
    /// On each of the two ports. A household or a school shares one address, and each device holds a few connections.
    int connectionsPerAddress = 256;
    int connections = 10'000;

    /// The address to listen on: every one of the machine's, unless players come from the machine itself.
    std::string interface() const { return host == "127.0.0.1" || host == "localhost" ? "127.0.0.1" : "0.0.0.0"; }
};

} // namespace hd::server
