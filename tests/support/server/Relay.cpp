/*
 * Carries bytes between pairs of sockets on a single thread, which accepts, reads and delivers in
 * turns of a few milliseconds. Bytes wait in a queue with the time at which they are due, and that
 * makes the delay. Other threads reach the loop only through atomics, so `ends_` needs no lock: it
 * belongs to the loop until the destructor has joined it.
 */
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

// The longest that a turn waits in `poll`. It bounds how late a due packet or a new state is
// noticed when nothing arrives.
constexpr int TICK_MS = 5;

sockaddr_in loopback(int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
}

int withoutNagle(int descriptor) {
    const int on = 1;
    // Otherwise the system might hold small writes back to join them, and add delays that the test
    // has not asked for.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return descriptor;
}

int makeSocket() {
    return withoutNagle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

void closeSocket(int& descriptor) {
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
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
    // Assigning an empty thread stops and joins the old one, and only then may its sockets be
    // closed from here.
    thread_ = {};
    closeAll();
    close(listener_);
}

void Relay::set(State state) {
    wanted_ = state;
    // The loop confirms a cut only after closing the connections. One thread at a time may set a
    // relay, as a second one could replace the wanted state before this one has seen its own
    // confirmed.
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
        // Closed ends stay in the list as -1, which `poll` skips and reports no events for, so
        // indices keep matching.
        for (const End& end : ends_)
            sources.push_back({end.socket, POLLIN, 0});
        poll(sources.data(), state == State::Stalled ? 0 : sources.size(), TICK_MS);
        if (state == State::Stalled)
            continue;
        for (std::size_t i = 0; i < ends_.size(); ++i) {
            if (sources[i + 1].revents != 0)
                read(ends_[i]);
            // Runs even when nothing was read, because packets fall due by time. `i ^ 1` is the
            // neighbour: 4 and 5 lead to each other.
            deliver(ends_[i], ends_[i ^ 1]);
        }
        // Accepting comes last, since it adds ends that have no entry in `sources`.
        if (sources.front().revents != 0)
            accept();
    }
}

void Relay::accept() {
    ends_.push_back({withoutNagle(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC))});
    ends_.push_back({makeSocket()});
    const sockaddr_in target = loopback(targetPort_);
    // A failure shows when the socket is next read.
    [[maybe_unused]] const int result =
        connect(ends_.back().socket, reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

void Relay::read(End& from) {
    std::array<char, 16384> bytes;
    const ssize_t count = std::max<ssize_t>(0, recv(from.socket, bytes.data(), bytes.size(), 0));
    // An error or the end of the stream is queued as an empty packet, so the other side is closed
    // only after the bytes before it have arrived.
    from.underWay.push_back({std::chrono::steady_clock::now() + delay_.load(), {bytes.begin(), bytes.begin() + count}});
    if (count == 0)
        closeSocket(from.socket);
}

void Relay::deliver(End& from, End& to) {
    // Only the front is looked at. If the delay drops from 160 ms to 0, the later packet still
    // waits for the earlier one.
    for (auto& packets = from.underWay; !packets.empty() && packets.front().due <= std::chrono::steady_clock::now();
         packets.pop_front()) {
        if (const std::string& bytes = packets.front().bytes; bytes.empty())
            closeSocket(to.socket);
        else
            send(to.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}

void Relay::closeAll() {
    for (End& end : std::exchange(ends_, {}))
        closeSocket(end.socket);
}

} // namespace hd
