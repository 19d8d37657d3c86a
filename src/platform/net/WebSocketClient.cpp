/*
 * Runs a WebSocket over TLS on an Asio thread and hands its events back through the scheduler's
 * mailbox. Opening, sending and closing are posted to that thread and take effect in the order of
 * the calls, so a socket's state needs no lock. A socket resolves, connects, secures, upgrades and
 * then reads and writes, each completion handler starting the next step. Those handlers also own
 * the socket, which disappears once none is left.
 */
#include "platform/net/WebSocketClient.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <curl/curl.h>

#include <deque>
#include <thread>

namespace hd {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Error = beast::error_code;

constexpr Milliseconds CLOSE_LIMIT = 1s;
constexpr std::size_t MAX_MESSAGE_BYTES = 4 << 20;

struct Address {
    std::string host;
    std::string port;
    std::string path;
};

// Yields nothing unless the address is https and can be parsed. Without a port in the address,
// curl supplies 443.
std::optional<Address> parseHttpsAddress(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    if (!url.starts_with("https://") || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        // Curl allocates the text and it has to be freed with its own function. A part that is
        // missing leaves null, which becomes an empty string.
        const Handle<char, curl_free> owned(text);
        return std::string(text ? text : "");
    };
    std::string host = part(CURLUPART_HOST);
    // An IPv6 host comes in brackets, which neither the resolver nor the comparison with the
    // certificate expects.
    if (host.starts_with('['))
        host = host.substr(1, host.size() - 2);
    return Address{host, part(CURLUPART_PORT), part(CURLUPART_PATH)};
}

} // namespace

/// The thread, and what its sockets share.
class WebSocketClient::Service {
public:
    // The members the thread uses are declared before `thread_`, so they exist when it starts and
    // outlive it, as its destructor joins.
    explicit Service(std::string caFile) : thread_([this, caFile = std::move(caFile)] { run(caFile); }) {}
    // Every socket has been told to close by now, so the thread soon runs out of work.
    ~Service() { work_.reset(); }

    /// Has the thread act on the latest socket, if that is still there.
    void withSocket(std::function<void(Socket&)> action) {
        // `socket` is read and written on the service's thread only. If the latest socket has
        // gone, the action is dropped.
        asio::post(io, [this, action = std::move(action)] {
            if (const auto latest = socket.lock())
                action(*latest);
        });
    }

    asio::ssl::context tls{asio::ssl::context::tls_client};
    asio::io_context io;
    std::weak_ptr<Socket> socket;

private:
    void run(const std::string& caFile) {
        Error error;
        // The context is set up before `io.run`, so no posted socket can use it half prepared, and
        // the files are read off the caller's thread.
        tls.set_default_verify_paths(error);
        if (!caFile.empty())
            tls.load_verify_file(caFile, error);
        if (error)
            logWarning("Cannot read the certificates to trust: {}", error.message());
        tls.set_verify_mode(asio::ssl::verify_peer);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        io.run();
    }

    // Keeps `io.run` from returning while nothing is under way, as between two sockets.
    asio::executor_work_guard<asio::io_context::executor_type> work_{io.get_executor()};
    std::jthread thread_;
};

/// One connection. It lives on the service's thread, for as long as one of its operations is under way.
class WebSocketClient::Socket : public std::enable_shared_from_this<Socket> {
public:
    /// Told of each message, and of the end by nothing.
    using Report = std::function<void(std::optional<std::string>)>;

    Socket(Service& service, Address address, Report report)
        : address_(std::move(address)), report_(std::move(report)), resolver_(service.io), closeTimer_(service.io),
          stream_(service.io, service.tls) {}

    // Apart from the constructor, because `shared_from_this` works only once a shared pointer
    // holds the object.
    void open() { resolver_.async_resolve(address_.host, address_.port, then(&Socket::connect)); }

    void send(std::string message) {
        // A write under way refers to the front string without copying it; adding to the back of a
        // deque leaves that string in place.
        outbox_.push_back(std::move(message));
        write();
    }

    void close() {
        // Before the handshakes are done nothing can leave, so the socket ends at once, along with
        // whatever was queued.
        if (!open_)
            return end({});
        closing_ = true;
        // Bounds the wait for the remaining messages and the closing handshake to 1 s, should the
        // other end not respond.
        closeTimer_.expires_after(CLOSE_LIMIT);
        closeTimer_.async_wait([self = shared_from_this()](Error) { self->end({}); });
        write();
    }

private:
    /// The completion handler that goes on with `step`, unless the operation failed or the socket has ended.
    template <typename... Results>
    struct Next {
        // This pointer is what keeps the socket alive during the operation.
        std::shared_ptr<Socket> socket;
        void (Socket::*step)(Results...);

        void operator()(Error error, Results... results) const {
            // An operation may have succeeded just before the socket ended, with its handler still
            // to run; it must not start another step on a closed stream.
            if (error || socket->ended_)
                socket->end(error);
            else
                (*socket.*step)(results...);
        }
    };

    template <typename... Results>
    Next<Results...> then(void (Socket::*step)(Results...)) {
        return {shared_from_this(), step};
    }

    void connect(const tcp::resolver::results_type& endpoints) {
        beast::get_lowest_layer(stream_).async_connect(endpoints, then(&Socket::secure));
    }

    void secure(const tcp::endpoint&) {
        Error ignored;
        // Lets small messages leave without being gathered into larger packets. The connection
        // works without it, so a failure is ignored.
        beast::get_lowest_layer(stream_).socket().set_option(tcp::no_delay(true), ignored);
        auto& tls = stream_.next_layer();
        // Names the host during the handshake, so that a server with several names can choose the
        // certificate.
        SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
        // Verifying the chain alone would accept a valid certificate of any other host; this ties
        // it to the one asked for.
        tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
        tls.async_handshake(asio::ssl::stream_base::client, then(&Socket::upgrade));
    }

    void upgrade() {
        // A message of more than 4194304 bytes fails the read, and with it the connection.
        stream_.read_message_max(MAX_MESSAGE_BYTES);
        stream_.async_handshake(address_.host + ":" + address_.port, address_.path, then(&Socket::begin));
    }

    void begin() {
        open_ = true;
        read();
        // Sends what was queued while the connection was being made.
        write();
    }

    void read() { stream_.async_read(inbox_, then(&Socket::deliver)); }

    void deliver(std::size_t) {
        report_(beast::buffers_to_string(inbox_.data()));
        // The next read appends to the buffer, so without this each message would begin with the
        // previous ones.
        inbox_.clear();
        // Once closing, the close reads what is left: a read of ours beside it would leave both waiting for good, and
        // the thread with them.
        if (!closing_)
            read();
    }

    void write() {
        // Allows one write at a time; `written` calls again for the next. When closing with two
        // messages queued, both go out first and the close frame follows. `writing_` then stays
        // set, so nothing is written behind it.
        if (!open_ || writing_ || (outbox_.empty() && !closing_))
            return;
        writing_ = true;
        if (outbox_.empty())
            stream_.async_close(beast::websocket::close_code::normal, then(&Socket::closed));
        else
            stream_.async_write(asio::buffer(outbox_.front()), then(&Socket::written));
    }

    void written(std::size_t) {
        outbox_.pop_front();
        writing_ = false;
        write();
    }

    void closed() { end({}); }

    void end(Error error) {
        // Several handlers may fail one after another, but the end is reported once.
        if (std::exchange(ended_, true))
            return;
        logDebug("WebSocket closed: {}", error.message());
        open_ = false;
        // Cancelling makes the outstanding handlers complete and let go of the socket; a forgotten
        // timer would hold it, and the thread, until it expired.
        resolver_.cancel();
        closeTimer_.cancel();
        beast::get_lowest_layer(stream_).close();
        report_(std::nullopt);
    }

    Address address_;
    Report report_;
    tcp::resolver resolver_;
    asio::steady_timer closeTimer_;
    beast::websocket::stream<beast::ssl_stream<beast::tcp_stream>, false> stream_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

WebSocketClient::WebSocketClient(std::string caFile) : caFile_(std::move(caFile)) {}

WebSocketClient::~WebSocketClient() {
    // Destroying `service_` afterwards waits until its thread has run out of work.
    close();
}

void WebSocketClient::open(const std::string& url) {
    // Posted ahead of the new socket, this still reaches the old one, which then winds up on its
    // own handlers.
    close();
    const auto address = parseHttpsAddress(url);
    if (!address) {
        // Reported later, not from within this call: `RoomsClient::open` still sends its greeting
        // after it, and would otherwise be told of the loss halfway through.
        scheduler().after(listening_, 0ms, [this] { dispatchEvent(CLOSED); });
        return;
    }
    // Made at the first opening and kept for later ones, so the certificates are read once.
    if (!service_)
        service_ = std::make_unique<Service>(caFile_);

    // Bound to `listening_`, which `close` cancels, so a report still on its way from an old
    // socket is not taken for one from the new.
    const auto hear = listening_.guard([this](const std::optional<std::string>& message) {
        message ? dispatchEvent(MESSAGE, *message) : dispatchEvent(CLOSED);
    });
    // Called on the service's thread, so it does no more than pass the message on; the mailbox is
    // fetched here, on the caller's.
    Socket::Report report = [hear, mailbox = scheduler().mailbox()](std::optional<std::string> message) {
        mailbox([hear = hear, message = std::move(message)]() mutable { hear(message); });
    };
    asio::post(service_->io, [&service = *service_, address = *address, report = std::move(report)] {
        const auto socket = std::make_shared<Socket>(service, address, report);
        service.socket = socket;
        socket->open();
    });
}

void WebSocketClient::send(std::string message) {
    // Before the first opening there is no service, and the message is dropped.
    if (service_)
        service_->withSocket([message = std::move(message)](Socket& socket) { socket.send(message); });
}

void WebSocketClient::close() {
    listening_.cancel();
    if (service_)
        service_->withSocket(&Socket::close);
}

} // namespace hd
