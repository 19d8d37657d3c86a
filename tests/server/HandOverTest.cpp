#include "server/host/Certificate.h"
#include "server/net/Connections.h"

#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

namespace hd::server {
namespace {

struct NoHttp final : HttpService {
    std::size_t bodyLimit(std::string_view) const override { return 0; }
    void serve(HttpRequest, Respond) override { ADD_FAILURE() << "nothing is asked"; }
};

/// Records what reaches the rooms.
struct Links final : LinkService {
    void onMessage(const std::shared_ptr<Link>&, std::string_view) override { ++heard; }
    void onLost(const Link&) override { ++lost; }

    int heard = 0;
    int lost = 0;
};

/// A client's connection and the server's end of it, and a port full of one place, which the client holds.
class HandOverTest : public testing::Test {
protected:
    HandOverTest() {
        client.connect(acceptor.local_endpoint());
        accepted = acceptor.accept();
        ticket = std::move(*admission.admit(CLIENT));
    }

    /// What served the connection until now has let go of it, and a newcomer takes its place.
    void shedInTheMiddle() {
        newcomer = admission.admit("127.0.0.2");
        ASSERT_TRUE(newcomer);
        EXPECT_EQ(admission.total(), 1);
    }

    /// Whether the server closes the client's connection before it has waited this long.
    bool isClosedWithin(asio::io_context& io, Milliseconds time) {
        bool isClosed = false;
        client.async_read_some(asio::buffer(unread), [&](ErrorCode error, std::size_t) { isClosed = bool(error); });
        io.run_for(time);
        return isClosed;
    }

    static inline const std::string CLIENT = "127.0.0.1";
    asio::io_context io;
    Tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    Tcp::socket client{io};
    Tcp::socket accepted{io};
    Admission admission{{.perAddress = 8, .total = 1}};
    Admission::Ticket ticket;
    std::optional<Admission::Ticket> newcomer;
    std::array<char, 256> unread{};
};

TEST_F(HandOverTest, AWebSocketWhosePlaceWasShedOnTheWayFromHttpCloses) {
    // The HTTP connection has made the TLS stream, and read the request for the link.
    asio::ssl::context tls(asio::ssl::context::tls_server);
    asio::ssl::context clientTls(asio::ssl::context::tls_client);
    {
        std::string folder = std::filesystem::temp_directory_path() / "hauntdash-handover-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        const Certificate certificate = Certificate::generated(folder, "127.0.0.1");
        tls.use_certificate_chain_file(certificate.file());
        tls.use_private_key_file(certificate.keyFile(), asio::ssl::context::pem);
        std::filesystem::remove_all(folder);
    }
    TlsStream server(std::move(accepted), tls);
    asio::ssl::stream<Tcp::socket&> secured(client, clientTls);
    server.async_handshake([](ErrorCode error, std::size_t) { ASSERT_FALSE(error); });
    secured.async_handshake(asio::ssl::stream_base::client, [](ErrorCode error) { ASSERT_FALSE(error); });
    io.run();
    io.restart();
    http::request<http::string_body> upgrade(http::verb::get, "/rooms", 11);
    upgrade.set(http::field::host, "127.0.0.1");
    upgrade.set(http::field::upgrade, "websocket");
    upgrade.set(http::field::connection, "upgrade");
    upgrade.set(http::field::sec_websocket_key, "dGhlIHNhbXBsZSBub25jZQ==");
    upgrade.set(http::field::sec_websocket_version, "13");

    // As the HTTP connection would close it, which has given its stream to the link by now.
    int shedOnTheWay = 0;
    ASSERT_TRUE(ticket.shedBy([&] { ++shedOnTheWay; }));
    shedInTheMiddle();
    EXPECT_EQ(shedOnTheWay, 1);
    NoHttp http;
    Links links;
    const Services services{http, links, "/rooms", 1min, {.perAddress = 8, .total = 1}};
    serveWebSocket({std::move(server), CLIENT, services, std::move(ticket), {io, io}}, upgrade);

    // The client reads until the link ends.
    std::function<void()> readOn;
    bool isClosed = false;
    readOn = [&] {
        secured.async_read_some(asio::buffer(unread), [&](ErrorCode error, std::size_t) {
            isClosed = bool(error);
            if (!error)
                readOn();
        });
    };
    readOn();
    io.run_for(5s);
    EXPECT_TRUE(isClosed) << "a link that lived on would be counted nowhere";
    EXPECT_EQ(links.heard + links.lost, 0);
    EXPECT_EQ(admission.total(), 1);
}

TEST_F(HandOverTest, AChatClientWhosePlaceWasShedOnTheWayToTheRelayCloses) {
    // The chat's own port, which must hear of nobody.
    Tcp::acceptor chat(io, {asio::ip::address_v4::loopback(), 0});
    chat.non_blocking(true);
    asio::io_context door;
    Tcp::socket waiting(door, Tcp::v4(), accepted.release());
    RelayGate gate;
    serveRelay(std::move(waiting), {door, io}, std::move(ticket), gate, chat.local_endpoint().port(), "greeting\n");

    // The client speaks, and the door hands it over to the relay's thread, which has yet to take it.
    asio::write(client, asio::buffer(std::string_view("<stream>")));
    door.run_for(5s);
    ASSERT_TRUE(door.stopped()) << "the door has handed the client over";
    shedInTheMiddle();

    EXPECT_TRUE(isClosedWithin(io, 5s));
    ErrorCode nobody;
    chat.accept(nobody);
    EXPECT_EQ(nobody, asio::error::would_block);
    EXPECT_EQ(admission.total(), 1);
}

} // namespace
} // namespace hd::server
