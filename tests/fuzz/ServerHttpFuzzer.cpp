// The bytes that a client sends on a connection to the server, behind TLS: requests, and after an upgrade the frames
// of a WebSocket. The connection is one end of a socket pair, and the client is the other, on the same thread.

#include "fuzz/Fuzzer.h"
#include "server/host/Certificate.h"
#include "server/net/Connections.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include <sys/socket.h>

#include <cstdlib>

namespace hd::server {
namespace {

constexpr std::string_view LINK_PATH = "/rooms";
/// Small, so that inputs can go beyond them.
constexpr std::size_t BODY_LIMIT = 1000;
constexpr std::size_t UPLOAD_LIMIT = 4000;
constexpr std::size_t MAX_MESSAGE_BYTES = 64 * 1024;
constexpr std::string_view HEADER_END = "\r\n\r\n";

/// Answers at once with what it was sent, or later for a path that asks so.
class EchoService final : public HttpService {
public:
    explicit EchoService(asio::io_context& io) : io_(io) {}

    std::size_t bodyLimit(std::string_view path) const override {
        return path == "/upload" ? UPLOAD_LIMIT : BODY_LIMIT;
    }

    void serve(HttpRequest request, Respond respond) override {
        require(request.path.find('?') == std::string::npos, "a path comes without its query");
        require(request.body.size() <= bodyLimit(request.path), "no body is longer than its limit");
        HttpResponse response{HttpResponse::TEXT, request.method + " " + request.path + "\n" + request.body};
        if (request.path != "/later")
            return respond(std::move(response));
        asio::post(io_, [respond = std::move(respond), response = std::move(response)]() mutable {
            respond(std::move(response));
        });
    }

private:
    asio::io_context& io_;
};

/// Sends each message back, and closes on "close".
class EchoLinks final : public LinkService {
public:
    void onMessage(const std::shared_ptr<Link>& link, std::string_view message) override {
        require(message.size() <= MAX_MESSAGE_BYTES, "no message is longer than the limit");
        if (message == "close")
            return link->close();
        link->send(std::string(message));
        link->receive();
    }

    void onLost(const Link&) override {}
};

/// What no input can reach: the keys, and both sides' settings.
struct Backing {
    Backing() {
        std::string folder = std::filesystem::temp_directory_path() / "hauntdash-fuzz-XXXXXX";
        require(mkdtemp(folder.data()) != nullptr, "a folder can be made");
        const Certificate certificate = Certificate::generated(folder, "127.0.0.1");
        server.use_certificate_chain_file(certificate.file());
        server.use_private_key_file(certificate.keyFile(), asio::ssl::context::pem);
        std::filesystem::remove_all(folder);
        client.set_verify_mode(asio::ssl::verify_none);
        // A handshake would take most of the time: each connection after the first resumes the session before.
        SSL_CTX_set_max_proto_version(client.native_handle(), TLS1_2_VERSION);
    }
    ~Backing() { SSL_SESSION_free(session); }

    SSL_SESSION* session = nullptr;

    asio::ssl::context server{asio::ssl::context::tls_server};
    asio::ssl::context client{asio::ssl::context::tls_client};
};

/// Runs whatever is ready, until nothing more is.
void settle(asio::io_context& io) {
    io.restart();
    while (io.poll() > 0) {
    }
}

/// The responses must read as HTTP, up to an upgrade, behind which come frames.
void checkResponses(const std::string& received) {
    beast::flat_buffer buffer;
    const auto bytes = asio::buffer_copy(buffer.prepare(received.size()), asio::buffer(received));
    buffer.commit(bytes);
    while (buffer.size() > 0) {
        http::response_parser<http::string_body> parser;
        parser.eager(true);
        while (!parser.is_done()) {
            ErrorCode error;
            buffer.consume(parser.put(buffer.data(), error));
            require(error != http::error::need_more, "a response is sent whole");
            require(!error, "a response reads as HTTP: " + error.message());
        }
        const unsigned status = parser.get().result_int();
        require(status < 500, "a response blames the client, if anyone");
        if (status == 101)
            return;
    }
}

} // namespace
} // namespace hd::server

void hd::fuzz(std::string_view input) {
    using namespace server;
    static Backing backing;
    asio::io_context io(1);
    EchoService http(io);
    EchoLinks links;
    const Services services{http, links, LINK_PATH, 30s};

    int ends[2];
    require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "a socket pair can be made");
    Tcp::socket serverEnd(io);
    serverEnd.assign(Tcp::v4(), ends[0]);
    // The connection and the services share the one thread.
    serveHttp({TlsStream(std::move(serverEnd), backing.server), "127.0.0.1", services, {}, {io, io}});

    asio::ssl::stream<Tcp::socket> client(io, backing.client);
    client.next_layer().assign(Tcp::v4(), ends[1]);
    std::string received;
    std::array<char, 4096> chunk;
    std::function<void(ErrorCode, std::size_t)> hear = [&](ErrorCode error, std::size_t size) {
        received.append(chunk.data(), size);
        if (!error)
            client.async_read_some(asio::buffer(chunk), hear);
    };
    bool secured = false;
    if (backing.session)
        SSL_set_session(client.native_handle(), backing.session);
    client.async_handshake(asio::ssl::stream_base::client, [&](ErrorCode error) {
        if (error)
            return;
        if (!backing.session)
            backing.session = SSL_get1_session(client.native_handle());
        client.async_read_some(asio::buffer(chunk), hear);
        secured = true;
    });
    settle(io);
    // A client waits for the answer to a header: to an upgrade before it sends frames, and to "Expect" before the body.
    for (std::size_t from = 0; secured && from < input.size();) {
        const std::size_t end = input.find(HEADER_END, from);
        const std::size_t to = end == std::string_view::npos ? input.size() : end + HEADER_END.size();
        asio::async_write(client, asio::buffer(input.substr(from, to - from)), [](ErrorCode, std::size_t) {});
        settle(io);
        from = to;
    }
    // Leaves the session fit to be resumed.
    SSL_set_shutdown(client.native_handle(), SSL_SENT_SHUTDOWN | SSL_RECEIVED_SHUTDOWN);
    client.next_layer().close();
    settle(io);
    checkResponses(received);
}
