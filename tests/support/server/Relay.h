#pragma once

#include <atomic>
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

private:
    void run(const std::stop_token& stop);
    void accept();
    void forward(std::size_t from);
    void closeAll();

    int targetPort_;
    int listener_;
    int port_ = 0;
    /// In pairs: the two ends of a connection are neighbours. A closed one is -1.
    std::vector<int> sockets_;
    std::atomic<State> wanted_ = State::Up;
    std::atomic<State> state_ = State::Up;
    std::jthread thread_;
};

} // namespace hd
