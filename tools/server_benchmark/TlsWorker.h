#pragma once

// The two sides of a worker process of this program that holds TLS connections from many loopback addresses to one
// port: the benchmark starts it and speaks to it a line at a time, on the worker's standard input and output.

#include "server/host/ChildProcess.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/streambuf.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

/// Starts `worker` on `perAddress` connections to `port` from each address, and returns it once it says "open".
std::unique_ptr<server::ChildProcess> startTlsWorker(std::string_view worker, int port,
                                                     const std::vector<std::string>& addresses, int perAddress);

/// What a worker is told: where to connect, and from where, once for each connection.
struct TlsWorkerOrders {
    boost::asio::ip::tcp::endpoint target;
    std::vector<boost::asio::ip::address_v4> from;
};

/// Reads the arguments that `startTlsWorker` gives; nothing when they are not those.
std::optional<TlsWorkerOrders> tlsWorkerOrders(const std::vector<std::string>& arguments);

/// A client's context that takes any certificate: the benchmark measures the server, which it started itself.
boost::asio::ssl::context trustingTlsClient();

/// Answers each line from the benchmark with `report()`, until the benchmark says "stop" or goes; then stops `io`.
class BenchmarkCommands {
public:
    BenchmarkCommands(boost::asio::io_context& io, std::function<std::string()> report);

    /// Says "open" and begins to answer.
    void open();

private:
    void readCommand();

    boost::asio::io_context& io_;
    boost::asio::posix::stream_descriptor input_;
    boost::asio::streambuf lines_;
    std::function<std::string()> report_;
};

} // namespace hd
