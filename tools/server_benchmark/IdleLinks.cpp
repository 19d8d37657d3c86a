#include "IdleLinks.h"

#include "platform/core/Codecs.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <iostream>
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

IdleLinks::IdleLinks(int port, const std::vector<std::string>& addresses, int perAddress) {
    worker_ = std::make_unique<server::ChildProcess>(std::vector<std::string>{
        std::filesystem::read_symlink("/proc/self/exe"), std::string(WORKER), std::to_string(port),
        fmt::format("{}", fmt::join(addresses, ",")), std::to_string(perAddress)});
    if (worker_->readLine(std::chrono::minutes(2)) != "open")
        throw std::runtime_error("The worker could not open its idle links.");
}

IdleLinks::~IdleLinks() {
    worker_->writeLine("stop");
    worker_->wait();
}

int IdleLinks::idle() {
    worker_->writeLine("count");
    return static_cast<int>(parseInt(worker_->readLine().value_or("")).value_or(0));
}

int IdleLinks::work(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3)
        return EXIT_FAILURE;
    asio::io_context io(1);
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_verify_mode(asio::ssl::verify_none);
    const Tcp::endpoint target(asio::ip::address_v4::loopback(),
                               static_cast<std::uint16_t>(parseInt(arguments[0]).value_or(0)));
    const int perAddress = parseInt(arguments[2]).value_or(0);
    Counts counts;
    std::list<Link> links;
    for (const std::string_view address : split(arguments[1], ',')) {
        for (int i = 0; i < perAddress; ++i)
            links.emplace_back(io, tls, counts).start(target, asio::ip::make_address_v4(std::string(address)));
    }

    // The benchmark speaks on our standard input.
    asio::posix::stream_descriptor input(io, dup(STDIN_FILENO));
    asio::streambuf commands;
    std::function<void()> readCommand = [&] {
        asio::async_read_until(input, commands, '\n', [&](ErrorCode error, std::size_t) {
            std::string command;
            std::istream(&commands) >> command;
            if (error || command == "stop")
                return io.stop();
            std::cout << counts.idle << "\n" << std::flush;
            readCommand();
        });
    };
    bool isOpen = false;
    while (!io.stopped()) {
        io.run_one();
        if (!isOpen && counts.done >= static_cast<long>(links.size())) {
            isOpen = true;
            std::cout << "open\n" << std::flush;
            readCommand();
        }
    }
    return EXIT_SUCCESS;
}

} // namespace hd
