/*
 * Runs one client's WebSocket on two threads: the socket, the queue of unsent messages and the
 * deadline are touched on threads_.own, while the services hear of messages and of a lost link on
 * threads_.services. The calls that come from the services are therefore posted across. After the
 * handshake one message is read and handed over, and the next read starts only when the services
 * call receive(), so a client cannot send faster than it is served. Outgoing messages wait in a
 * queue of which only the front is being written.
 */
#include "server/net/Connections.h"

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>

namespace hd::server {

namespace {

namespace websocket = beast::websocket;

// A longer message makes the read fail, and onRead then ends the link.
constexpr std::size_t MAX_MESSAGE_BYTES = 64 * 1024;
// Compared before a new message is added, so the queue may pass this by one message: with exactly
// 2 MiB waiting, one more is still taken, and the one after that ends the link.
constexpr std::size_t MAX_UNSENT_BYTES = 2 * 1024 * 1024;

class WebSocketLink final : public Link, public std::enable_shared_from_this<WebSocketLink> {
public:
    explicit WebSocketLink(Peer peer)
        : socket_(std::move(peer.stream)), address_(std::move(peer.address)), services_(peer.services),
          ticket_(std::move(peer.ticket)), threads_(peer.threads) {
        socket_.read_message_max(MAX_MESSAGE_BYTES);
        socket_.auto_fragment(false);
    }

    // Kept out of the constructor because shared_from_this works only once a shared_ptr owns the
    // link. The deadline and the shedding callback hold weak pointers, so neither keeps a finished
    // link alive.
    void accept(const http::request<http::string_body>& upgrade) {
        // The place may have been shed since the HTTP connection let go of it, and a link that went on would be
        // counted nowhere.
        if (!ticket_.shedBy(shedding<WebSocketLink>(threads_.own, weak_from_this(),
                                                    [](WebSocketLink& self) { self.deadline_.expire(); })))
            return deadline_.expire();
        deadline_.set(services_.linkIdleTime, weak_from_this());
        socket_.async_accept(upgrade, [self = shared_from_this()](ErrorCode error) {
            if (!error)
                self->read();
        });
    }

    const std::string& address() const override { return address_; }

    // The services call these on their own thread.

    void receive() override {
        asio::post(threads_.own, [self = shared_from_this()] { self->read(); });
    }

    void send(std::string message) override {
        asio::post(threads_.own, [self = shared_from_this(), message = std::move(message)]() mutable {
            self->write(std::move(message));
        });
    }

    void close() override {
        asio::post(threads_.own, [self = shared_from_this()] { self->closeOnceSent(); });
    }

private:
    void read() {
        deadline_.set(services_.linkIdleTime, weak_from_this());
        socket_.async_read(received_,
                           [self = shared_from_this()](ErrorCode error, std::size_t) { self->onRead(error); });
    }

    // Messages that come after close() are dropped, so a farewell has to be sent before it.
    void write(std::string message) {
        if (closing_)
            return;
        if (unsentBytes_ > MAX_UNSENT_BYTES)
            return deadline_.expire();
        unsentBytes_ += message.size();
        unsent_.push_back(std::move(message));
        // A size of one means that nothing was being written. With more in the queue a write is
        // under way, and onWritten goes on to the next; a second write at the same time is not
        // allowed on the stream.
        if (unsent_.size() == 1)
            writeNext();
    }

    void closeOnceSent() {
        // The exchange lets only the first call through. If messages are still waiting, nothing
        // starts here: writeNext closes the socket when onWritten has emptied the queue.
        if (!std::exchange(closing_, true) && unsent_.empty())
            writeNext();
    }

    void onRead(ErrorCode error) {
        if (error) {
            deadline_.expire();
            return asio::post(threads_.services, [self = shared_from_this()] { self->services_.links.onLost(*self); });
        }
        ticket_.heard();
        // Moving the buffer out leaves received_ empty for the next read.
        const beast::flat_buffer message = std::move(received_);
        if (closing_)
            return;
        asio::post(threads_.services, [self = shared_from_this(), message = beast::buffers_to_string(message.data())] {
            self->services_.links.onMessage(self, message);
        });
    }

    void writeNext() {
        if (!unsent_.empty()) {
            // The write refers to the string in the queue without copying it. Adding to the end of
            // a deque leaves its elements in place, and the front is removed only in onWritten.
            socket_.async_write(asio::buffer(unsent_.front()),
                                [self = shared_from_this()](ErrorCode error, std::size_t) { self->onWritten(error); });
        } else if (closing_) {
            socket_.async_close(websocket::close_code::normal, [self = shared_from_this()](ErrorCode) {});
        }
    }

    void onWritten(ErrorCode error) {
        if (error)
            return deadline_.expire();
        unsentBytes_ -= unsent_.front().size();
        unsent_.pop_front();
        writeNext();
    }

    websocket::stream<TlsStream, false> socket_;
    // Must be declared after socket_, from which it is initialised.
    Deadline deadline_{socket_.next_layer().next_layer()};
    std::string address_;
    const Services& services_;
    Admission::Ticket ticket_;
    Threads threads_;
    beast::flat_buffer received_;
    std::deque<std::string> unsent_;
    std::size_t unsentBytes_ = 0;
    bool closing_ = false;
};

} // namespace

void serveWebSocket(Peer peer, const http::request<http::string_body>& upgrade) {
    // Taken first, because the order in which the arguments of one call are evaluated is not fixed
    // and peer is moved from in the next line.
    asio::io_context& home = peer.threads.own;
    makeConnection<WebSocketLink>(home, std::move(peer))->accept(upgrade);
}

} // namespace hd::server
