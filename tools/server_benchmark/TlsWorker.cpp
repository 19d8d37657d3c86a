#include "TlsWorker.h"

#include "platform/core/Codecs.h"

#include <boost/asio/read_until.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace hd {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;

std::unique_ptr<server::ChildProcess> startTlsWorker(std::string_view worker, int port,
                                                     const std::vector<std::string>& addresses, int perAddress) {
    auto process = std::make_unique<server::ChildProcess>(std::vector<std::string>{
        std::filesystem::read_symlink("/proc/self/exe"), std::string(worker), std::to_string(port),
        fmt::format("{}", fmt::join(addresses, ",")), std::to_string(perAddress)});
    if (process->readLine(std::chrono::minutes(2)) != "open")
        throw std::runtime_error(fmt::format("The {} could not open its connections.", worker));
    return process;
}

std::optional<TlsWorkerOrders> tlsWorkerOrders(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3)
        return std::nullopt;
    TlsWorkerOrders orders{
        .target = {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(parseInt(arguments[0]).value_or(0))}};
    const int perAddress = parseInt(arguments[2]).value_or(0);
    for (const std::string_view address : split(arguments[1], ',')) {
        for (int i = 0; i < perAddress; ++i)
            orders.from.push_back(asio::ip::make_address_v4(std::string(address)));
    }
    return orders;
}

asio::ssl::context trustingTlsClient() {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_verify_mode(asio::ssl::verify_none);
    return tls;
}

BenchmarkCommands::BenchmarkCommands(asio::io_context& io, std::function<std::string()> report)
    : io_(io), input_(io, dup(STDIN_FILENO)), report_(std::move(report)) {}

void BenchmarkCommands::open() {
    std::cout << "open\n" << std::flush;
    readCommand();
}

void BenchmarkCommands::readCommand() {
    asio::async_read_until(input_, lines_, '\n', [this](ErrorCode error, std::size_t) {
        std::string command;
        std::istream(&lines_) >> command;
        if (error || command == "stop")
            return io_.stop();
        std::cout << report_() << "\n" << std::flush;
        readCommand();
    });
}

} // namespace hd
