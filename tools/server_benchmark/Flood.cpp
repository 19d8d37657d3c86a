#include "Flood.h"

#include "platform/core/Codecs.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <chrono>
#include <deque>
#include <iostream>
#include <span>

namespace hd {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int CONNECTIONS_PER_WORKER = 15'000;
/// Source ports, shared out among the workers: one address reaches a port of the server from this many at most.
constexpr int FIRST_PORT = 1024;
constexpr int LAST_PORT = 65'535;
/// A worker stops by itself, whatever becomes of the benchmark.
constexpr auto LONGEST_FLOOD = 5min;

/// The worker's connections, each from a source port of its own, opened without waiting for the server. The addresses
/// take turns.
class Connections {
public:
    Connections(int port, const std::string& from, int firstPort, int lastPort)
        : target_{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}}, firstPort_(firstPort),
          lastPort_(lastPort), nextPort_(firstPort) {
        for (const std::string_view address : split(from, ','))
            from_.push_back(inet_addr(std::string(address).c_str()));
    }

    /// Starts a connection in the place of the one that the entry holds, to be watched until it is writable. The
    /// entry holds -1 when no port of the range can be had.
    void open(pollfd& entry, std::size_t slot) {
        if (entry.fd >= 0)
            close(entry.fd);
        entry = {.fd = -1, .events = POLLOUT};
        for (int tries = 0; tries < lastPort_ - firstPort_; ++tries) {
            const int port = nextPort_;
            nextPort_ = nextPort_ + 1 < lastPort_ ? nextPort_ + 1 : firstPort_;
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            const sockaddr_in source{AF_INET, htons(static_cast<std::uint16_t>(port)), {from_[slot % from_.size()]}};
            if (bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                (connect(socket, reinterpret_cast<const sockaddr*>(&target_), sizeof target_) == 0 ||
                 errno == EINPROGRESS)) {
                entry.fd = socket;
                return;
            }
            close(socket);
        }
    }

    /// Whether a connection that was being opened is open now. It has failed otherwise.
    static bool isOpen(int fd, std::uint32_t events) {
        int error = 0;
        socklen_t size = sizeof error;
        return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 &&
               (events & (EPOLLERR | EPOLLHUP)) == 0;
    }

private:
    sockaddr_in target_;
    std::vector<in_addr_t> from_;
    int firstPort_;
    int lastPort_;
    int nextPort_;
};

} // namespace

Flood::Flood(int port, const std::vector<std::string>& addresses, int perAddress, const FloodShape& shape)
    : Flood(port, fmt::format("{}", fmt::join(addresses, ",")), static_cast<int>(addresses.size()) * perAddress,
            shape) {}

Flood::Flood(int port, const std::string& from, int connections, const FloodShape& shape) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const int workers = (connections + CONNECTIONS_PER_WORKER - 1) / CONNECTIONS_PER_WORKER;
    const int portsEach = (LAST_PORT - FIRST_PORT) / workers;
    const auto start = Clock::now();
    for (int worker = 0; worker < workers; ++worker) {
        const int count = std::min(CONNECTIONS_PER_WORKER, connections - worker * CONNECTIONS_PER_WORKER);
        const int firstPort = FIRST_PORT + worker * portsEach;
        workers_.push_back(std::make_unique<server::ChildProcess>(std::vector<std::string>{
            program, std::string(WORKER), std::to_string(port), from, std::to_string(firstPort),
            std::to_string(firstPort + portsEach), std::to_string(count), std::to_string(shape.pause.count()),
            toBase64(shape.greeting)}));
    }
    for (const auto& worker : workers_) {
        if (worker->readLine(2min) != "open")
            throw std::runtime_error("A worker could not open its connections.");
    }
    openingTime_ = std::chrono::duration<double>(Clock::now() - start).count();
}

Flood::~Flood() {
    for (const auto& worker : workers_)
        worker->writeLine("stop");
    for (const auto& worker : workers_)
        worker->wait();
}

long Flood::reopened() {
    long count = 0;
    for (const auto& worker : workers_) {
        worker->writeLine("count");
        count += parseInt(worker->readLine().value_or("")).value_or(0);
    }
    return count;
}

int Flood::work(const std::vector<std::string>& arguments) {
    if (arguments.size() != 7)
        return EXIT_FAILURE;
    const auto number = [&](std::size_t index) { return parseInt(arguments[index]).value_or(0); };
    Connections connections(number(0), arguments[1], number(2), number(3));
    const std::chrono::milliseconds pause(number(5));
    const std::string greeting = fromBase64(arguments[6]).value_or("");
    std::array<char, 4096> heard;
    const server::Descriptor ready(epoll_create1(EPOLL_CLOEXEC), "watch the connections");
    const auto watch = [&](int fd, std::uint32_t events, std::size_t slot) {
        epoll_event event{.events = events, .data = {.u64 = slot}};
        epoll_ctl(ready.get(), EPOLL_CTL_ADD, fd, &event);
    };
    // Slot 0 is our standard input, on which the benchmark speaks.
    std::vector<pollfd> slots(static_cast<std::size_t>(number(4)) + 1, {.fd = -1});
    watch(STDIN_FILENO, EPOLLIN, 0);
    const auto open = [&](std::size_t slot) {
        connections.open(slots[slot], slot);
        if (slots[slot].fd >= 0)
            watch(slots[slot].fd, EPOLLOUT, slot);
    };
    for (std::size_t slot = 1; slot < slots.size(); ++slot)
        open(slot);

    long opening = number(4);
    long reopened = 0;
    std::deque<std::pair<Clock::time_point, std::size_t>> closed;
    std::array<epoll_event, 1024> events;
    const auto end = Clock::now() + LONGEST_FLOOD;
    while (Clock::now() < end) {
        const int count = epoll_wait(ready.get(), events.data(), static_cast<int>(events.size()), 10);
        const auto now = Clock::now();
        for (const epoll_event& event : std::span(events).first(static_cast<std::size_t>(std::max(count, 0)))) {
            const std::size_t slot = event.data.u64;
            pollfd& entry = slots[slot];
            if (slot == 0) {
                std::string command;
                if (!std::getline(std::cin, command) || command == "stop")
                    return EXIT_SUCCESS;
                std::cout << reopened << "\n" << std::flush;
            } else if (entry.events == POLLOUT && Connections::isOpen(entry.fd, event.events)) {
                // From now on it hears nothing but its end, and what the server says to its greeting.
                entry.events = POLLIN;
                if (!greeting.empty())
                    send(entry.fd, greeting.data(), greeting.size(), MSG_NOSIGNAL);
                epoll_event listen{.events = EPOLLIN, .data = {.u64 = slot}};
                epoll_ctl(ready.get(), EPOLL_CTL_MOD, entry.fd, &listen);
                if (--opening == 0)
                    std::cout << "open\n" << std::flush;
            } else if (entry.events == POLLIN && (event.events & EPOLLIN) != 0 &&
                       recv(entry.fd, heard.data(), heard.size(), MSG_DONTWAIT) > 0) {
                continue;
            } else if (opening > 0) {
                open(slot);
            } else {
                close(std::exchange(entry.fd, -1));
                closed.emplace_back(now + pause, slot);
            }
        }
        for (; !closed.empty() && closed.front().first <= now; closed.pop_front()) {
            open(closed.front().second);
            ++reopened;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace hd
