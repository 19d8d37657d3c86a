#pragma once

// Boost is slow to compile: only the files that handle sockets include this.

#include "server/net/Admission.h"
#include "server/net/EventLoop.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace hd::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;

/// A client that has been accepted.
struct Peer {
    TlsStream stream;
    std::string address;
    const Services& services;
    Admission::Ticket ticket;
};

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

/// Each of these starts a connection that lives as long as it has something to wait for.
void serveHttp(Peer peer);
void serveWebSocket(Peer peer, const http::request<http::string_body>& upgrade);
void serveRelay(Tcp::socket client, Admission::Ticket ticket, int target, std::string greeting);

} // namespace hd::server
