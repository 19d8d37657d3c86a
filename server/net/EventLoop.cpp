#include "server/net/EventLoop.h"

#include "platform/core/Log.h"
#include "server/net/Connections.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>

#include <list>
#include <optional>

namespace hd::server {

namespace {

/// When descriptors run out, accepting again at once would only spin.
constexpr auto PAUSE_AFTER_FAILED_ACCEPT = 1s;
/// Taking several at a wake-up drains a flood sooner, which leaves room in the queue for the others.
constexpr int ACCEPTS_AT_ONCE = 256;
/// A flood of connections would otherwise fill the log.
constexpr auto TIME_BETWEEN_WARNINGS_OF_REFUSAL = 1min;

/// A port on which clients are accepted within their limits.
struct Listener {
    using Serve = std::function<void(Tcp::socket socket, std::string address, Admission::Ticket ticket)>;

    Listener(asio::io_context& io, Port port, Admission& admission, Serve serve)
        : acceptor(io, Tcp::v4(), port.releaseSocket()), admission(admission), serve(std::move(serve)) {
        acceptor.non_blocking(true);
    }

    void accept() {
        acceptor.async_wait(Tcp::acceptor::wait_read, [this](ErrorCode) {
            for (int count = 0; count < ACCEPTS_AT_ONCE; ++count) {
                ErrorCode error;
                Tcp::socket socket = acceptor.accept(error);
                if (error == asio::error::would_block || error == asio::error::try_again)
                    break;
                if (error) {
                    logWarning("Cannot accept a connection: {}", error.message());
                    return pause();
                }
                admit(std::move(socket));
            }
            accept();
        });
    }

    void pause() {
        const auto timer = std::make_shared<asio::steady_timer>(acceptor.get_executor(), PAUSE_AFTER_FAILED_ACCEPT);
        timer->async_wait([this, timer](ErrorCode) { accept(); });
    }

    void admit(Tcp::socket socket) {
        ErrorCode error;
        std::string address = socket.remote_endpoint(error).address().to_string();
        if (error)
            return;
        auto ticket = admission.admit(address);
        if (!ticket)
            return refuse(socket, address);
        socket.set_option(Tcp::no_delay(true), error);
        serve(std::move(socket), std::move(address), std::move(*ticket));
    }

    void refuse(Tcp::socket& socket, const std::string& address) {
        // A reset leaves nothing behind: no time to wait, and no data to send.
        ErrorCode alreadyClosed;
        socket.set_option(asio::socket_base::linger(true, 0), alreadyClosed);
        socket.close(alreadyClosed);
        if (const auto now = std::chrono::steady_clock::now(); now >= nextWarningOfRefusal) {
            nextWarningOfRefusal = now + TIME_BETWEEN_WARNINGS_OF_REFUSAL;
            logWarning("Refusing connections from {} on port {}: {} are open, and none is idle.", address,
                       acceptor.local_endpoint(alreadyClosed).port(), admission.total());
        }
    }

    Tcp::acceptor acceptor;
    Admission& admission;
    Serve serve;
    std::chrono::steady_clock::time_point nextWarningOfRefusal;
};

} // namespace

struct EventLoop::State {
    asio::ssl::context tls{asio::ssl::context::tls_server};
    std::optional<Services> services;
    /// The connections, which the io context holds, give their places back as it ends.
    std::list<Admission> admissions;
    asio::io_context io{1};
    asio::signal_set stopSignals{io, SIGINT, SIGTERM, SIGHUP};
    std::list<Listener> listeners;

    void after(Milliseconds delay, std::function<void()> task) {
        const auto timer = std::make_shared<asio::steady_timer>(io, delay);
        timer->async_wait([timer, task = std::move(task)](ErrorCode) { task(); });
    }

    void listen(Port port, ConnectionLimits limits, Listener::Serve serve) {
        listeners.emplace_back(io, std::move(port), admissions.emplace_back(limits), std::move(serve)).accept();
    }
};

EventLoop::EventLoop() : state_(std::make_unique<State>()) {}
EventLoop::~EventLoop() = default;

void EventLoop::serve(Port port, const Certificate& certificate, const Services& services) {
    SSL_CTX_set_min_proto_version(state_->tls.native_handle(), TLS1_2_VERSION);
    SSL_CTX_set_options(state_->tls.native_handle(), SSL_OP_NO_RENEGOTIATION);
    state_->tls.use_certificate_chain_file(certificate.file());
    state_->tls.use_private_key_file(certificate.keyFile(), asio::ssl::context::pem);
    const Services& served = state_->services.emplace(services);
    state_->listen(
        std::move(port), services.limits,
        [this, &served](Tcp::socket socket, std::string address, Admission::Ticket ticket) {
            serveHttp({TlsStream(std::move(socket), state_->tls), std::move(address), served, std::move(ticket)});
        });
}

void EventLoop::relay(Port port, ConnectionLimits limits, int target, std::string greeting) {
    port.listen();
    state_->listen(
        std::move(port), limits,
        [target, greeting = std::move(greeting)](Tcp::socket socket, std::string address, Admission::Ticket ticket) {
            serveRelay(std::move(socket), std::move(ticket), target, fmt::format("{} {}\n", greeting, address));
        });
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
