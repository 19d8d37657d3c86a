#pragma once

// Boost is slow to compile: only the files that handle sockets include this.

#include "server/net/Admission.h"
#include "server/net/EventLoop.h"
#include "server/net/SecureStream.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <deque>
#include <map>

namespace hd::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;
using TlsStream = SecureStream;

/// Where a connection lives, and where the services do.
struct Threads {
    asio::io_context& own;
    asio::io_context& services;
};

/// A client that has been accepted.
struct Peer {
    TlsStream stream;
    std::string address;
    const Services& services;
    Admission::Ticket ticket;
    Threads threads;
};

/// A connection that ends on its own thread, whichever thread lets go of it last: nothing else may touch its socket.
template <typename Connection, typename... Arguments>
std::shared_ptr<Connection> makeConnection(asio::io_context& home, Arguments&&... arguments) {
    return std::shared_ptr<Connection>(new Connection(std::forward<Arguments>(arguments)...),
                                       [&home](Connection* connection) {
                                           if (home.get_executor().running_in_this_thread() || home.stopped())
                                               delete connection;
                                           else
                                               asio::post(home, [owned = std::unique_ptr<Connection>(connection)] {});
                                       });
}

/// What a connection gives the admission to shed it with, from any thread.
template <typename Connection>
std::function<void()> shedding(asio::io_context& home, std::weak_ptr<Connection> connection,
                               void (*close)(Connection&)) {
    return [&home, connection = std::move(connection), close] {
        asio::post(home, [connection, close] {
            if (const auto self = connection.lock())
                close(*self);
        });
    };
}

/// Closes a socket when the client takes too long, which fails whatever is waiting on it.
class Deadline {
public:
    explicit Deadline(Tcp::socket& socket) : socket_(socket), timer_(socket.get_executor()) {}

    /// The owner is whatever holds the socket and this deadline.
    void set(Milliseconds time, std::weak_ptr<void> owner) {
        timer_.expires_after(time);
        timer_.async_wait([this, owner = std::move(owner)](ErrorCode cancelled) {
            if (!cancelled && !owner.expired())
                expire();
        });
    }

    void expire() {
        ErrorCode alreadyClosed;
        socket_.close(alreadyClosed);
    }

private:
    Tcp::socket& socket_;
    asio::steady_timer timer_;
};

/// Lets the chat's relay pass on only a few clients at a time that the chat has yet to answer, those of addresses that
/// hold few first, so that a crowd that speaks at once never fills the chat's queue ahead of a newcomer. It lives on
/// the relay's thread.
class RelayGate {
public:
    /// What a client does once it may pass: false if it has gone meanwhile.
    using Enter = std::function<bool()>;

    void wait(std::size_t addressHolds, Enter enter);
    /// Each that has entered leaves once the chat has answered it, or it has ended.
    void leave();

private:
    void admitNext();

    std::map<std::size_t, std::deque<Enter>> waiting_;
    int inside_ = 0;
};

/// Each of these starts a connection that lives as long as it has something to wait for.
void serveHttp(Peer peer);
void serveWebSocket(Peer peer, const http::request<http::string_body>& upgrade);
/// The relay's threads are the one where clients wait until they speak, and the one that carries what they say, where
/// the gate lives.
void serveRelay(Tcp::socket client, Threads threads, Admission::Ticket ticket, RelayGate& gate, int target,
                std::string greeting);

} // namespace hd::server
