#pragma once

#include "server/host/ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace hd {

/// TLS connections that send a whole request header and then its body a byte a second, each opened again a second
/// after the server closes it. A worker process of this program holds them.
class Dribble {
public:
    static constexpr std::string_view WORKER = "dribble-worker";

    Dribble(int port, const std::vector<std::string>& addresses, int perAddress);
    /// Stops the worker.
    ~Dribble();

    /// How long it took until each had tried once, in seconds.
    double openingTime() const { return openingTime_; }
    /// How many handshakes have been made so far, and how many of the connections are dribbling now.
    std::string progress();

    /// What the worker runs: the arguments after WORKER.
    static int work(const std::vector<std::string>& arguments);

private:
    std::unique_ptr<server::ChildProcess> worker_;
    double openingTime_ = 0;
};

} // namespace hd
