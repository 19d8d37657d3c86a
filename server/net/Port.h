#pragma once

#include "server/common/Files.h"

namespace hd::server {

/// A TCP port that is kept for us. Until `listen` is called, a program that is told the number can listen in our place.
class Port {
public:
    /// Takes the wanted port of an IPv4 address, or a free one when that is 0 or taken.
    Port(const std::string& address, int wanted);

    int number() const { return number_; }
    /// From now on clients can connect, and wait until they are accepted.
    void listen();
    int releaseSocket() { return socket_.release(); }

private:
    Descriptor socket_;
    int number_ = 0;
};

} // namespace hd::server
