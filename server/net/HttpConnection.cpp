#include "server/net/Connections.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <optional>

namespace hd::server {

namespace {

constexpr auto TIME_LIMIT = 30s;
constexpr std::uint32_t MAX_HEADER_BYTES = 8 * 1024;
constexpr std::size_t DRAIN_BYTES = 16 * 1024;

/// Reads requests and writes their responses in turn, until the client leaves or asks for a WebSocket.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    explicit HttpConnection(Peer peer) : peer_(std::move(peer)) {}

    void start() {
        // It may have been shed on its way here.
        if (!peer_.ticket.shedBy(shedding<HttpConnection>(peer_.threads.own, weak_from_this(),
                                                          [](HttpConnection& self) { self.deadline_.expire(); })))
            return deadline_.expire();
        deadline_.set(TIME_LIMIT, weak_from_this());
        // A client that has not spoken costs no buffers of OpenSSL's: its handshake starts once its first bytes come.
        peer_.stream.next_layer().async_wait(Tcp::socket::wait_read, [self = shared_from_this()](ErrorCode error) {
            if (!error)
                self->handshake();
        });
    }

private:
    void handshake() {
        peer_.stream.async_handshake([self = shared_from_this()](ErrorCode error, std::size_t) {
            if (!error)
                self->readHeader();
        });
    }

    /// A completion handler that goes on with the next step. Its single type keeps the number of templates down.
    struct Then {
        std::shared_ptr<HttpConnection> connection;
        void (HttpConnection::*step)();

        void operator()(ErrorCode error, std::size_t) const {
            error ? connection->fail(error) : std::invoke(step, *connection);
        }
    };

    Then then(void (HttpConnection::*step)()) { return {shared_from_this(), step}; }

    std::string path() const {
        const std::string_view target = parser_->get().target();
        return std::string(target.substr(0, target.find('?')));
    }

    /// An idle connection holds no buffers: they are made again once the client speaks.
    void readHeader() {
        response_ = {};
        parser_.reset();
        if (buffer_.size() > 0)
            return readHeaderNow();
        buffer_.shrink_to_fit();
        deadline_.set(TIME_LIMIT, weak_from_this());
        peer_.stream.async_wait_readable(then(&HttpConnection::readHeaderNow));
    }

    void readHeaderNow() {
        parser_.emplace();
        parser_->header_limit(MAX_HEADER_BYTES);
        parser_->body_limit(boost::none); // depends on the path, which is not known yet
        deadline_.set(TIME_LIMIT, weak_from_this());
        http::async_read_header(peer_.stream, buffer_, *parser_, then(&HttpConnection::onHeader));
    }

    void onHeader() {
        peer_.ticket.heard();
        const auto& request = parser_->get();
        if (path() == peer_.services.linkPath && request.count(http::field::upgrade) > 0)
            return serveWebSocket(std::move(peer_), request);

        const std::size_t limit = peer_.services.http.bodyLimit(path());
        if (parser_->content_length().value_or(0) > limit)
            return fail(http::error::body_limit);
        parser_->body_limit(limit);
        if (!beast::iequals(request[http::field::expect], "100-continue"))
            return readBody();
        response_.result(http::status::continue_);
        http::async_write(peer_.stream, response_, then(&HttpConnection::readBody));
    }

    void readBody() { http::async_read(peer_.stream, buffer_, *parser_, then(&HttpConnection::onRequest)); }

    void onRequest() {
        auto& message = parser_->get();
        HttpRequest request{.address = peer_.address,
                            .method = message.method_string(),
                            .path = path(),
                            .apiKey = message["X-Api-Key"],
                            .secretKey = message["X-Secret-Key"],
                            .authorization = message[http::field::authorization],
                            .devicePass = message["X-Device-Pass"],
                            .body = std::move(message.body())};
        // A response to HEAD is sent with its body, so nothing may follow it.
        const bool keepAlive = message.keep_alive() && message.method() != http::verb::head;
        // The services live on a thread of their own, and the response comes back to ours.
        asio::post(
            peer_.threads.services, [self = shared_from_this(), request = std::move(request), keepAlive]() mutable {
                self->peer_.services.http.serve(std::move(request), [self, keepAlive](HttpResponse response) {
                    asio::post(self->peer_.threads.own, [self, keepAlive, response = std::move(response)]() mutable {
                        self->respond(std::move(response), keepAlive);
                    });
                });
            });
    }

    void respond(HttpResponse response, bool keepAlive) {
        response_.result(static_cast<unsigned>(response.status));
        response_.set(http::field::content_type, response.contentType);
        response_.keep_alive(keepAlive);
        response_.body() = std::move(response.body);
        response_.prepare_payload();
        deadline_.set(TIME_LIMIT, weak_from_this());
        http::async_write(peer_.stream, response_,
                          then(keepAlive ? &HttpConnection::readHeader : &HttpConnection::finish));
    }

    void fail(ErrorCode error) {
        const bool isMalformed = error.category() == make_error_code(http::error::bad_method).category() &&
                                 error != http::error::end_of_stream && error != http::error::partial_message;
        if (!isMalformed)
            return;
        const Reason reason = error == http::error::body_limit     ? TOO_LARGE
                              : error == http::error::header_limit ? HEADER_TOO_LARGE
                                                                   : BAD_REQUEST;
        respond(HttpResponse::refused(Refusal(reason, error.message())), false);
    }

    void finish() {
        peer_.stream.async_shutdown([self = shared_from_this()](ErrorCode, std::size_t) { self->drain(); });
    }

    /// Closing on a client that is still sending would reset the connection, and cost it our response.
    void drain() {
        peer_.stream.next_layer().async_read_some(buffer_.prepare(DRAIN_BYTES), then(&HttpConnection::drain));
    }

    Peer peer_;
    Deadline deadline_{peer_.stream.next_layer()};
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
};

} // namespace

void serveHttp(Peer peer) {
    asio::io_context& home = peer.threads.own;
    makeConnection<HttpConnection>(home, std::move(peer))->start();
}

} // namespace hd::server
