#pragma once

#include "server/host/ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace hd {

/// Connections from one address that say nothing, and are opened again as soon as the server closes them. Worker
/// processes of this program hold them, since each process may hold only so many.
class Flood {
public:
    static constexpr std::string_view WORKER = "flood-worker";

    /// From one address, or from several joined by commas.
    Flood(int port, const std::string& from, int connections);
    Flood(int port, const std::vector<std::string>& addresses, int perAddress);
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
