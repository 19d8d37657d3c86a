#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace hd {

/// A stretch of network that a test can break: it passes TCP connections on to a loopback port.
class Relay {
public:
    enum class State {
        Up,
        /// Connections are closed, and so is every new one.
        Cut,
        /// Connections stay open, and what is sent on them waits.
        Stalled,
    };

    explicit Relay(int targetPort);
    ~Relay();

    int port() const { return port_; }
    /// Returns once the new state is in force.
    void set(State state);
    /// How long the bytes that are sent from now on take, in either direction. They stay in order.
    void setDelay(std::chrono::milliseconds delay) { delay_ = delay; }

private:
    struct Packet {
        std::chrono::steady_clock::time_point due;
        /// Empty for the end of the connection.
        std::string bytes;
    };
    struct End {
        /// -1 once closed.
        int socket;
        /// What has come from this end, and is on its way to the other.
        std::deque<Packet> underWay{};
    };

    void run(const std::stop_token& stop);
    void accept();
    void read(End& from);
    void deliver(End& from, End& to);
    void closeAll();

    int targetPort_;
    int listener_;
    int port_ = 0;
    /// In pairs: the two ends of a connection are neighbours.
    std::vector<End> ends_;
    std::atomic<std::chrono::milliseconds> delay_{};
    std::atomic<State> wanted_ = State::Up;
    std::atomic<State> state_ = State::Up;
    std::jthread thread_;
};

} // namespace hd
