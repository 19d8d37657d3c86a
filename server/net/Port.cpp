/*
 * Binds a TCP socket on construction and listens only on a later call, so the port's number is
 * known before clients can connect.
 */
#include "server/net/Port.h"

#include "platform/core/Log.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <system_error>

namespace hd::server {

Port::Port(const std::string& address, int wanted)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "open a socket") {
    const int on = 1;
    // Without this, connections lingering in TIME_WAIT after a restart could make the bind fail.
    setsockopt(socket_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    sockaddr_in endpoint{.sin_family = AF_INET, .sin_addr = {inet_addr(address.c_str())}};
    auto* const generic = reinterpret_cast<sockaddr*>(&endpoint);
    socklen_t size = sizeof endpoint;
    const auto bindTo = [&](int port) {
        endpoint.sin_port = htons(static_cast<std::uint16_t>(port));
        return bind(socket_.get(), generic, size) == 0;
    };
    // Only a taken port gets a second try, where 0 lets the kernel choose; other errors, such as
    // EACCES, throw.
    const bool bound = bindTo(wanted) || (errno == EADDRINUSE && bindTo(0));
    if (!bound || getsockname(socket_.get(), generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("Cannot use port {}", wanted));

    // After binding to 0, only getsockname has put the real port into the endpoint.
    number_ = ntohs(endpoint.sin_port);
    if (wanted != 0 && number_ != wanted)
        logWarning("Port {} is taken; using {} instead.", wanted, number_);
}

void Port::listen() {
    if (::listen(socket_.get(), SOMAXCONN) != 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("Cannot listen on port {}", number_));
}

} // namespace hd::server
