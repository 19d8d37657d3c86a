#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace hd::server {

/// How many connections the clients may hold on one port.
struct ConnectionLimits {
    int perAddress;
    int total;
    /// A connection that has spoken within this time is shed only for a newcomer from a smaller address.
    std::chrono::milliseconds recentlyHeard{10'000};
};

/// Keeps the connections within their limits. When an address is at its limit, its own connection that has been idle
/// longest gives its place to the newcomer. When the whole port is full, the one to give way comes from the address
/// that holds the most, counting the newcomer, again its longest idle first: an address that holds few is the last to
/// lose one, whatever its connections do, so a crowd of other addresses never keeps a newcomer out. Of one address,
/// those that have yet to say a word go before any that has spoken, so that a silent flood from a player's own address
/// sheds itself. Any thread may call it, and a connection is shed on its own thread.
class Admission {
    struct Place;

public:
    /// A connection's place. It is given up when the ticket ends, or at once when the connection is shed.
    class Ticket {
    public:
        /// A place that no admission counts, which is never shed.
        Ticket() = default;
        Ticket(Ticket&& other) noexcept;
        Ticket& operator=(Ticket&& other) noexcept;
        ~Ticket();

        /// How to close the connection when another needs its place; it may be called on any thread. Whatever takes
        /// the connection over, from its start on, gives its own. False if it has been shed already: then it must
        /// close at once.
        bool shedBy(std::function<void()> shed);
        /// The client has said something, which makes its connection the last of its address's to give way.
        void heard();
        /// How many its address holds on the port, itself among them; none once it has been shed.
        std::size_t addressHolds() const;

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
    /// How many have been let in so far.
    long admitted() const;

private:
    /// Longest idle first.
    using Queue = std::list<Place*>;

    using Clock = std::chrono::steady_clock;

    struct Place {
        std::string address;
        bool isCounted = true;
        bool isHeard = false;
        Clock::time_point heardAt;
        std::function<void()> shed;
        Queue::iterator inAddress;
    };

    struct Address {
        Queue silent;
        Queue heard;

        std::size_t count() const { return silent.size() + heard.size(); }
        Place& longestIdle() const { return *(silent.empty() ? heard : silent).front(); }
        Queue& queueOf(const Place& place) { return place.isHeard ? heard : silent; }
    };

    /// Addresses by how many connections they hold, the most last.
    using Ranking = std::set<std::pair<std::size_t, std::string_view>>;

    /// The address whose connection gives way for a newcomer from `address` when the port is full.
    Address* toGiveWay(const std::string& address, std::size_t holds);
    /// False if it may not give way to a newcomer from an address that holds so many.
    bool shedLongestIdle(Address& address, std::size_t newcomersHold);
    void release(Place& place);
    void rank(const std::string& address, std::size_t before, std::size_t after);

    ConnectionLimits limits_;
    mutable std::mutex mutex_;
    std::list<Place> places_;
    std::unordered_map<std::string, Address> addresses_;
    Ranking ranking_;
    int total_ = 0;
    long admitted_ = 0;
};

} // namespace hd::server
