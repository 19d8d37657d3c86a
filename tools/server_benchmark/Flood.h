#pragma once

#include "server/host/ChildProcess.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace hd {

/// What each connection of a flood does.
struct FloodShape {
    /// Sent as soon as it is open; nothing else is, and what the server says is read and forgotten.
    std::string greeting;
    /// Once all are open, one that the server closes is opened again after this pause.
    std::chrono::milliseconds pause{1000};
};

/// Connections from one address that say nothing, or only a greeting, and are opened again when the server closes
/// them. Worker processes of this program hold them, since each process may hold only so many.
class Flood {
public:
    static constexpr std::string_view WORKER = "flood-worker";

    /// From one address, or from several joined by commas.
    Flood(int port, const std::string& from, int connections, const FloodShape& shape = {});
    Flood(int port, const std::vector<std::string>& addresses, int perAddress, const FloodShape& shape = {});
    /// Stops the workers.
    ~Flood();

    /// How long it took to open them all, in seconds.
    double openingTime() const { return openingTime_; }
    /// How many the server closed while the flood went on.
    long reopened();

    /// What each worker runs: the arguments after WORKER.
    static int work(const std::vector<std::string>& arguments);

private:
    std::vector<std::unique_ptr<server::ChildProcess>> workers_;
    double openingTime_ = 0;
};

} // namespace hd
