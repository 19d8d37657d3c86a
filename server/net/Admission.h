#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace hd::server {

/// How many connections the clients may hold on one port.
struct ConnectionLimits {
    int perAddress;
    int total;
    /// Of one address's connections, those at work that are never shed.
    int keptPerAddress;
};

/// Keeps the connections within their limits. When an address or the whole port is at its limit, a newcomer takes the
/// place of the connection that has waited longest for its client. One that is at work is never shed, up to the few
/// that one address keeps; beyond those, the longest at work gives way once no connection waits. Any thread may call
/// it, and a connection is shed on its own thread.
class Admission {
    struct Place;

public:
    /// A connection's place. It is given up when the ticket ends, or at once when the connection is shed.
    class Ticket {
    public:
        Ticket() = default;
        Ticket(Ticket&& other) noexcept;
        Ticket& operator=(Ticket&& other) noexcept;
        ~Ticket();

        /// The connection waits for its client. `shed` closes it, if another needs its place; it may be called on any
        /// thread, and stays in force when the connection goes to work.
        void idle(std::function<void()> shed);
        void busy();
        /// Changes how the connection is shed, as when another object takes it over. False if it has been shed.
        bool shedBy(std::function<void()> shed);

    private:
        friend class Admission;
        Ticket(Admission& admission, std::list<Place>::iterator place) : admission_(&admission), place_(place) {}

        Admission* admission_ = nullptr;
        std::list<Place>::iterator place_;
    };

    explicit Admission(ConnectionLimits limits) : limits_(limits) {}

    /// Nothing when there is no place, even after shedding a connection.
    std::optional<Ticket> admit(const std::string& address);

    int total() const;

private:
    using Queue = std::list<Place*>;

    enum class State { Waiting, Kept, Exposed };

    /// Oldest first, in each queue.
    struct Queues {
        Queue waiting;
        /// At work, beyond what the address keeps.
        Queue exposed;
    };

    struct Place {
        std::string address;
        bool isCounted = true;
        std::optional<State> state;
        std::function<void()> shed;
        Queue::iterator inAll;
        Queue::iterator inAddress;
    };

    struct Address {
        int count = 0;
        int kept = 0;
        Queues queues;
    };

    bool shedOldest(Queues& queues);
    void enter(Place& place, State state);
    void leave(Place& place);
    void release(Place& place);
    Queue& queueOf(Queues& queues, State state) { return state == State::Waiting ? queues.waiting : queues.exposed; }

    ConnectionLimits limits_;
    mutable std::mutex mutex_;
    std::list<Place> places_;
    std::unordered_map<std::string, Address> addresses_;
    Queues all_;
    int total_ = 0;
};

} // namespace hd::server
