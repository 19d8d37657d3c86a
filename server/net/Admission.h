#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace hd::server {

/// How many connections the clients may hold on one port.
struct ConnectionLimits {
    int perAddress;
    int total;
};

/// Keeps the connections within their limits. When an address or the whole port is at its limit, a newcomer takes the
/// place of the connection that has waited longest for its client; one that is busy is never shed.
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

        /// The connection waits for its client. `shed` closes it, if another needs its place.
        void idle(std::function<void()> shed);
        void busy();

    private:
        friend class Admission;
        Ticket(Admission& admission, std::list<Place>::iterator place) : admission_(&admission), place_(place) {}

        Admission* admission_ = nullptr;
        std::list<Place>::iterator place_;
    };

    explicit Admission(ConnectionLimits limits) : limits_(limits) {}

    /// Nothing when there is no place, even after shedding a connection.
    std::optional<Ticket> admit(const std::string& address);

    int total() const { return total_; }

private:
    using Queue = std::list<Place*>;

    struct Place {
        std::string address;
        bool isCounted = true;
        bool isWaiting = false;
        std::function<void()> shed;
        Queue::iterator inAll;
        Queue::iterator inAddress;
    };

    struct Address {
        int count = 0;
        Queue waiting;
    };

    bool shedOldest(Queue& waiting);
    void stopWaiting(Place& place);
    void release(Place& place);

    ConnectionLimits limits_;
    std::list<Place> places_;
    std::unordered_map<std::string, Address> addresses_;
    /// Oldest first.
    Queue waiting_;
    int total_ = 0;
};

} // namespace hd::server
