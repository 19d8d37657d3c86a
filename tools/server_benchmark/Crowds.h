#pragma once

#include "support/server/TestServer.h"

#include <functional>
#include <string>
#include <vector>

namespace hd {

/// The process of the server's Prosody.
int prosodyOf(const TestServer& server);

/// The memory that the server and its Prosody hold now, in KiB.
struct Memory {
    long server = 0;
    long chat = 0;

    static Memory of(const TestServer& server);
};

/// Checks the memory of idle connections, and what is given back after a flood, against the goals.
class MemoryGoals {
public:
    /// The quiet figures are the memory held now.
    explicit MemoryGoals(const TestServer& server) : server_(server), quiet_(Memory::of(server)) {}

    /// Opens idle TLS connections to the HTTPS port and connections to the chat that have opened their stream, and
    /// says what each adds to the memory.
    void measureIdleConnections(const std::vector<std::string>& addresses, int perAddress);
    /// Waits until half a minute after a flood has ended, and compares the memory with the quiet figures.
    void measureAfterFlood(const std::string& flood);

private:
    const TestServer& server_;
    Memory quiet_;
};

/// The crowds that once shut new players out. Each calls `measure` once it is in place.
void speakingChatCrowd(const TestServer& server, const std::vector<std::string>& addresses, int perAddress,
                       const std::function<void()>& measure);
void reconnectingHttpsCrowd(const TestServer& server, const std::vector<std::string>& addresses, int perAddress,
                            const std::function<void()>& measure);

} // namespace hd
