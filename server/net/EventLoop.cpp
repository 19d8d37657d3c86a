#include "server/net/EventLoop.h"

#include "platform/core/Log.h"
#include "server/net/Connections.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>

#include <optional>

namespace hd::server {

namespace {

/// When descriptors run out, accepting again at once would only spin.
constexpr auto PAUSE_AFTER_FAILED_ACCEPT = 1s;
/// A flood of connections would otherwise fill the log.
constexpr auto TIME_BETWEEN_WARNINGS_OF_REFUSAL = 1min;

} // namespace

struct EventLoop::State {
    asio::ssl::context tls{asio::ssl::context::tls_server};
    std::optional<Services> services;
    std::optional<Admission> admission;
    std::chrono::steady_clock::time_point nextWarningOfRefusal;
    asio::io_context io{1};
    asio::signal_set stopSignals{io, SIGINT, SIGTERM, SIGHUP};
    Tcp::acceptor acceptor{io};

    void after(Milliseconds delay, std::function<void()> task) {
        const auto timer = std::make_shared<asio::steady_timer>(io, delay);
        timer->async_wait([timer, task = std::move(task)](ErrorCode) { task(); });
    }

    void accept() {
        acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
            if (error) {
                logWarning("Cannot accept a connection: {}", error.message());
                return after(PAUSE_AFTER_FAILED_ACCEPT, [this] { accept(); });
            }
            accept();
            const std::string address = socket.remote_endpoint(error).address().to_string();
            if (error)
                return;
            auto ticket = admission->admit(address);
            if (!ticket)
                return refuse(socket, address);
            socket.set_option(Tcp::no_delay(true), error);
            serveHttp({TlsStream(std::move(socket), tls), address, *services, std::move(*ticket)});
        });
    }

    void refuse(Tcp::socket& socket, const std::string& address) {
        ErrorCode alreadyClosed;
        socket.close(alreadyClosed);
        if (const auto now = std::chrono::steady_clock::now(); now >= nextWarningOfRefusal) {
            nextWarningOfRefusal = now + TIME_BETWEEN_WARNINGS_OF_REFUSAL;
            logWarning("Refusing connections from {}: {} are open, and none is idle.", address, admission->total());
        }
    }
};

EventLoop::EventLoop() : state_(std::make_unique<State>()) {}
EventLoop::~EventLoop() = default;

void EventLoop::serve(Port port, const Certificate& certificate, const Services& services) {
    SSL_CTX_set_min_proto_version(state_->tls.native_handle(), TLS1_2_VERSION);
    SSL_CTX_set_options(state_->tls.native_handle(), SSL_OP_NO_RENEGOTIATION);
    state_->tls.use_certificate_chain_file(certificate.file());
    state_->tls.use_private_key_file(certificate.keyFile(), asio::ssl::context::pem);
    state_->services.emplace(services);
    state_->admission.emplace(services.limits);
    state_->acceptor.assign(Tcp::v4(), port.releaseSocket());
    state_->accept();
}

void EventLoop::every(Milliseconds interval, std::function<void()> task) {
    state_->after(interval, [this, interval, task = std::move(task)] {
        every(interval, task);
        task();
    });
}

void EventLoop::post(std::function<void()> task) {
    asio::post(state_->io, std::move(task));
}

void EventLoop::run() {
    state_->stopSignals.async_wait([this](ErrorCode, int) { state_->io.stop(); });
    while (!state_->io.stopped()) {
        try {
            state_->io.run();
        } catch (const std::exception& error) {
            logError("A connection has failed: {}", error.what());
        }
    }
}

} // namespace hd::server
