// What the rooms service sends to the game on its WebSocket: the bytes after the client's upgrade request, from the
// response to it on, with "{accept}" standing for the key that the response must return. They come from a server on
// loopback, behind TLS, to a rooms client that asks a few things once it is in.

#include "fuzz/Fuzzer.h"
#include "platform/core/Codecs.h"
#include "platform/core/Scheduler.h"
#include "platform/net/RoomsClient.h"
#include "server/host/Certificate.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

namespace hd {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Error = boost::system::error_code;

constexpr std::string_view ACCEPT = "{accept}";
constexpr std::string_view WEBSOCKET_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr std::chrono::microseconds WAIT{50};
/// Past this the client is taken to hang on to a connection that has ended.
constexpr auto WALL_LIMIT = 5s;
constexpr int REQUESTS = 3;

/// What no input can reach: the server's certificate, which the client trusts, and its port.
struct Backing {
    Backing() {
        const server::Certificate certificate = server::Certificate::generated(folder, "127.0.0.1");
        tls.use_certificate_chain_file(certificate.file());
        tls.use_private_key_file(certificate.keyFile(), asio::ssl::context::pem);
        caFile = certificate.file();
        // Reading the system's whole store would take most of the time of a run.
        setenv("SSL_CERT_FILE", caFile.c_str(), 1);
        setenv("SSL_CERT_DIR", folder.c_str(), 1);
        acceptor.listen();
    }
    ~Backing() { std::filesystem::remove_all(folder); }

    std::string folder = [] {
        std::string name = std::filesystem::temp_directory_path() / "hauntdash-fuzz-XXXXXX";
        require(mkdtemp(name.data()) != nullptr, "a folder can be made");
        return name;
    }();
    std::string caFile;
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    Tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
};

std::string acceptKey(std::string_view key) {
    const std::string joined = std::string(key) + std::string(WEBSOCKET_GUID);
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest);
    return toBase64({reinterpret_cast<const char*>(digest), sizeof digest});
}

/// Answers the upgrade request with the input, ends its side, and waits for the client to end its own.
void serve(Backing& backing, Tcp::socket socket, std::string input) {
    asio::ssl::stream<Tcp::socket&> stream(socket, backing.tls);
    Error error;
    stream.handshake(asio::ssl::stream_base::server, error);
    beast::flat_buffer buffer;
    beast::http::request<beast::http::string_body> upgrade;
    if (!error)
        beast::http::read(stream, buffer, upgrade, error);
    if (error)
        return;
    for (std::size_t at = input.find(ACCEPT); at != std::string::npos; at = input.find(ACCEPT, at))
        input.replace(at, ACCEPT.size(), acceptKey(upgrade["Sec-WebSocket-Key"]));
    asio::write(stream, asio::buffer(input), error);
    stream.shutdown(error);
}

/// A player who asks for the rooms once connected, and keeps count of the answers.
struct Player : Owner {
    explicit Player(const ServerAccess& access) : rooms(access, 30s) {
        rooms.addEventListener(RoomsClient::CONNECTION_DONE, this, [this](RoomsResult result) {
            if (result != RoomsResult::Success && result != RoomsResult::SuccessRecovered)
                return;
            for (int request = 0; request < REQUESTS; ++request) {
                ++asked;
                rooms.request("getAllRooms", {}, [this](const Value& answer) {
                    require(answer.isMap(), "an answer is a map");
                    ++answered;
                });
            }
            require(answered < asked, "no answer comes during the request");
        });
        rooms.addEventListener(RoomsClient::NOTIFICATION, this,
                               [](const Value& news) { require(news.contains("event"), "news tells its event"); });
    }

    RoomsClient rooms;
    int asked = 0;
    int answered = 0;
};

} // namespace

void fuzz(std::string_view input) {
    static Backing backing;
    Scheduler clock;
    // Time stands still while the server is at work, so that the client cannot give up on one that is only slow.
    const auto frame = [&](Milliseconds passed) {
        clock.advanceTo(clock.now() + passed);
        clock.enterFrame(passed);
        clock.endFrame();
    };

    auto player = std::make_unique<Player>(ServerAccess{
        fmt::format("https://127.0.0.1:{}", backing.acceptor.local_endpoint().port()), backing.caFile, "key", "key"});
    player->rooms.connect("Ann", "secret");
    Tcp::socket socket(backing.io);
    Error accepted;
    do // libFuzzer's timer may interrupt the wait
        backing.acceptor.accept(socket, accepted);
    while (accepted == asio::error::interrupted);
    require(!accepted, "the client connects");
    // As the rooms service does: no write waits for the acknowledgement of the one before.
    socket.set_option(Tcp::no_delay(true));
    const int descriptor = socket.native_handle();
    std::atomic<bool> served = false;
    std::jthread server([&] {
        serve(backing, std::move(socket), std::string(input));
        served = true;
    });

    const auto deadline = std::chrono::steady_clock::now() + WALL_LIMIT;
    while (!served && std::chrono::steady_clock::now() < deadline) {
        frame(0ms);
        std::this_thread::sleep_for(WAIT);
    }
    if (!served)
        shutdown(descriptor, SHUT_RDWR);
    server.join();
    // The client has closed its socket, and what it heard before is on its way. Once it has heard of the end too, the
    // requests under way fail in the next frame.
    const auto heard = std::chrono::steady_clock::now() + WALL_LIMIT;
    do {
        std::this_thread::sleep_for(WAIT);
        frame(0ms);
    } while (player->rooms.isConnected() && std::chrono::steady_clock::now() < heard);
    frame(1ms);
    if (!player->rooms.isConnected())
        require(player->answered == player->asked, "every request is answered once the connection has ended");
    player.reset();
    frame(1ms);
}

} // namespace hd
