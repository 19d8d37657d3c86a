#include "Dribble.h"

#include "TlsWorker.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <list>

namespace hd {

namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr auto PAUSE = std::chrono::seconds(1);
/// A worker stops by itself, whatever becomes of the benchmark.
constexpr auto LONGEST_DRIBBLE = std::chrono::minutes(5);
/// Below the server's limit on a body, so that the header is taken.
constexpr int BODY_BYTES = 200'000;

struct Counts {
    long handshakes = 0;
    long dribbling = 0;
    long tried = 0;
};

/// One connection, which starts again whenever it ends.
class Dribbler {
public:
    Dribbler(asio::io_context& io, asio::ssl::context& tls, Tcp::endpoint target, asio::ip::address_v4 from,
             Counts& counts)
        : io_(io), tls_(tls), target_(target), from_(from), counts_(counts), timer_(io) {}

    void start() {
        const auto stream = stream_ = std::make_shared<Stream>(io_, tls_);
        auto& socket = stream->next_layer();
        ErrorCode error;
        socket.open(Tcp::v4(), error);
        if (!error)
            socket.bind({from_, 0}, error);
        if (error)
            return fail(stream);
        socket.async_connect(target_, [this, stream](ErrorCode failed) {
            if (failed)
                return fail(stream);
            stream->async_handshake(asio::ssl::stream_base::client, [this, stream](ErrorCode failed) {
                if (failed)
                    return fail(stream);
                ++counts_.handshakes;
                asio::async_write(*stream, asio::buffer(HEADER), [this, stream](ErrorCode failed, std::size_t) {
                    if (failed)
                        return fail(stream);
                    ++counts_.dribbling;
                    isDribbling_ = true;
                    tried();
                    // The server's answer, or its closing, ends the connection.
                    stream->async_read_some(asio::buffer(heard_),
                                            [this, stream](ErrorCode, std::size_t) { fail(stream); });
                    dribble(stream);
                });
            });
        });
    }

private:
    using Stream = asio::ssl::stream<Tcp::socket>;

    static inline const std::string HEADER = fmt::format(
        "POST /api/getUser HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
        BODY_BYTES);

    void tried() {
        if (!std::exchange(hasTried_, true))
            ++counts_.tried;
    }

    void dribble(const std::shared_ptr<Stream>& stream) {
        timer_.expires_after(PAUSE);
        timer_.async_wait([this, stream](ErrorCode cancelled) {
            if (cancelled || stream != stream_)
                return;
            asio::async_write(*stream, asio::buffer(" ", 1), [this, stream](ErrorCode failed, std::size_t) {
                failed ? fail(stream) : dribble(stream);
            });
        });
    }

    /// Handlers that are still due keep the old stream until they run, and then see that it is not the current one.
    void fail(const std::shared_ptr<Stream>& stream) {
        if (stream != stream_)
            return;
        tried();
        if (std::exchange(isDribbling_, false))
            --counts_.dribbling;
        ErrorCode ignored;
        stream->next_layer().close(ignored);
        stream_.reset();
        timer_.expires_after(PAUSE);
        timer_.async_wait([this](ErrorCode cancelled) {
            if (!cancelled)
                start();
        });
    }

    asio::io_context& io_;
    asio::ssl::context& tls_;
    Tcp::endpoint target_;
    asio::ip::address_v4 from_;
    Counts& counts_;
    std::shared_ptr<Stream> stream_;
    asio::steady_timer timer_;
    std::array<char, 256> heard_{};
    bool isDribbling_ = false;
    bool hasTried_ = false;
};

} // namespace

Dribble::Dribble(int port, const std::vector<std::string>& addresses, int perAddress) {
    const auto start = Clock::now();
    worker_ = startTlsWorker(WORKER, port, addresses, perAddress);
    openingTime_ = std::chrono::duration<double>(Clock::now() - start).count();
}

Dribble::~Dribble() {
    worker_->writeLine("stop");
    worker_->wait();
}

std::string Dribble::progress() {
    worker_->writeLine("count");
    return worker_->readLine().value_or("");
}

int Dribble::work(const std::vector<std::string>& arguments) {
    const std::optional<TlsWorkerOrders> orders = tlsWorkerOrders(arguments);
    if (!orders)
        return EXIT_FAILURE;
    asio::io_context io(1);
    asio::ssl::context tls = trustingTlsClient();
    Counts counts;
    std::list<Dribbler> dribblers;
    for (const asio::ip::address_v4& from : orders->from)
        dribblers.emplace_back(io, tls, orders->target, from, counts).start();

    BenchmarkCommands commands(
        io, [&] { return fmt::format("{} handshakes so far, {} dribbling now", counts.handshakes, counts.dribbling); });
    bool isOpen = false;
    asio::steady_timer check(io);
    std::function<void()> checkOpen = [&] {
        if (!isOpen && counts.tried >= static_cast<long>(dribblers.size())) {
            isOpen = true;
            commands.open();
        }
        check.expires_after(std::chrono::milliseconds(100));
        check.async_wait([&](ErrorCode) { checkOpen(); });
    };
    checkOpen();
    io.run_for(LONGEST_DRIBBLE);
    return EXIT_SUCCESS;
}

} // namespace hd
