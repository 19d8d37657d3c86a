#include "support/server/Relay.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace hd {

namespace {

constexpr int TICK_MS = 5;

sockaddr_in loopback(int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
}

int makeSocket() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return descriptor;
}

} // namespace

Relay::Relay(int targetPort) : targetPort_(targetPort), listener_(makeSocket()) {
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("The relay cannot listen.");
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

Relay::~Relay() {
    thread_ = {};
    closeAll();
    close(listener_);
}

void Relay::set(State state) {
    wanted_ = state;
    while (state_ != state)
        std::this_thread::yield();
}

void Relay::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const State state = wanted_;
        if (state == State::Cut)
            closeAll();
        state_ = state;

        std::vector<pollfd> sources{{listener_, POLLIN, 0}};
        for (const int descriptor : sockets_)
            sources.push_back({descriptor, POLLIN, 0});
        poll(sources.data(), state == State::Stalled ? 0 : sources.size(), TICK_MS);
        for (std::size_t i = 1; i < sources.size(); ++i)
            if (sources[i].revents != 0)
                forward(i - 1);
        if (sources.front().revents != 0)
            accept();
    }
}

void Relay::accept() {
    sockets_.push_back(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
    sockets_.push_back(makeSocket());
    const sockaddr_in target = loopback(targetPort_);
    // A failure shows when the socket is next read.
    [[maybe_unused]] const int result =
        connect(sockets_.back(), reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

void Relay::forward(std::size_t from) {
    const std::size_t to = from ^ 1;
    if (sockets_[from] < 0)
        return;
    std::array<char, 16384> bytes;
    const ssize_t count = recv(sockets_[from], bytes.data(), bytes.size(), 0);
    if (count <= 0 || send(sockets_[to], bytes.data(), static_cast<std::size_t>(count), MSG_NOSIGNAL) != count)
        for (const std::size_t end : {from, to})
            close(std::exchange(sockets_[end], -1));
}

void Relay::closeAll() {
    for (const int descriptor : std::exchange(sockets_, {}))
        if (descriptor >= 0)
            close(descriptor);
}

} // namespace hd
