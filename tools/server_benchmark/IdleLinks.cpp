#include "IdleLinks.h"

#include "TlsWorker.h"
#include "platform/core/Codecs.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <list>

namespace hd {

namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::string_view REQUEST = "GET / HTTP/1.1\r\nHost: test\r\n\r\n";

struct Counts {
    long idle = 0;
    long done = 0;
};

/// One connection, which asks once and then waits for its end.
class Link {
public:
    Link(asio::io_context& io, asio::ssl::context& tls, Counts& counts) : stream_(io, tls), counts_(counts) {}

    void start(Tcp::endpoint target, asio::ip::address_v4 from) {
        ErrorCode error;
        stream_.next_layer().open(Tcp::v4(), error);
        if (!error)
            stream_.next_layer().bind({from, 0}, error);
        if (error)
            return end(false);
        stream_.next_layer().async_connect(target, [this](ErrorCode failed) {
            if (failed)
                return end(false);
            stream_.async_handshake(asio::ssl::stream_base::client, [this](ErrorCode failed) {
                if (failed)
                    return end(false);
                asio::async_write(stream_, asio::buffer(REQUEST), [this](ErrorCode failed, std::size_t) {
                    if (failed)
                        return end(false);
                    asio::async_read_until(stream_, heard_, "\r\n\r\n", [this](ErrorCode failed, std::size_t) {
                        if (failed)
                            return end(false);
                        ++counts_.idle;
                        ++counts_.done;
                        // Whatever else comes is the end.
                        stream_.async_read_some(heard_.prepare(256), [this](ErrorCode, std::size_t) { end(true); });
                    });
                });
            });
        });
    }

private:
    void end(bool wasIdle) {
        counts_.idle -= wasIdle ? 1 : 0;
        counts_.done += wasIdle ? 0 : 1;
        ErrorCode ignored;
        stream_.next_layer().close(ignored);
    }

    asio::ssl::stream<Tcp::socket> stream_;
    asio::streambuf heard_;
    Counts& counts_;
};

} // namespace

IdleLinks::IdleLinks(int port, const std::vector<std::string>& addresses, int perAddress)
    : worker_(startTlsWorker(WORKER, port, addresses, perAddress)) {}

IdleLinks::~IdleLinks() {
    worker_->writeLine("stop");
    worker_->wait();
}

int IdleLinks::idle() {
    worker_->writeLine("count");
    return static_cast<int>(parseInt(worker_->readLine().value_or("")).value_or(0));
}

int IdleLinks::work(const std::vector<std::string>& arguments) {
    const std::optional<TlsWorkerOrders> orders = tlsWorkerOrders(arguments);
    if (!orders)
        return EXIT_FAILURE;
    asio::io_context io(1);
    asio::ssl::context tls = trustingTlsClient();
    Counts counts;
    std::list<Link> links;
    for (const asio::ip::address_v4& from : orders->from)
        links.emplace_back(io, tls, counts).start(orders->target, from);

    BenchmarkCommands commands(io, [&] { return std::to_string(counts.idle); });
    bool isOpen = false;
    while (!io.stopped()) {
        io.run_one();
        if (!isOpen && counts.done >= static_cast<long>(links.size())) {
            isOpen = true;
            commands.open();
        }
    }
    return EXIT_SUCCESS;
}

} // namespace hd
