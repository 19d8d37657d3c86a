#pragma once

#include "server/host/ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace hd {

/// TLS connections that each shake hands, ask for the front page once, and then keep silent, as a device between two
/// requests does. A worker process of this program holds them.
class IdleLinks {
public:
    static constexpr std::string_view WORKER = "idle-links-worker";

    /// Returns once each has had its answer, or has failed.
    IdleLinks(int port, const std::vector<std::string>& addresses, int perAddress);
    /// Closes them all.
    ~IdleLinks();

    /// How many have had their answer and are open still.
    int idle();

    /// What the worker runs: the arguments after WORKER.
    static int work(const std::vector<std::string>& arguments);

private:
    std::unique_ptr<server::ChildProcess> worker_;
};

} // namespace hd
