#include "server/net/EventLoop.h"

#include "platform/core/Log.h"
#include "server/net/Connections.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <list>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace hd::server {

namespace {

/// When descriptors run out, accepting again at once would only spin.
constexpr auto PAUSE_AFTER_FAILED_ACCEPT = 1s;
/// Taking several at a wake-up drains a flood sooner, which leaves room in the queue for the others.
constexpr int ACCEPTS_AT_ONCE = 256;
/// A flood of connections would otherwise fill the log.
constexpr auto TIME_BETWEEN_WARNINGS = 1min;
/// How often the connections are counted, to see whether a flood has ended.
constexpr auto COUNTING_INTERVAL = 1s;
/// Once so many connections have come or gone since memory was last given back, a flood has been, and it has ended
/// when fewer come in a count's interval.
constexpr long CHANGES_IN_A_FLOOD = 256;
constexpr long FEWEST_NEW_IN_A_FLOOD = 64;
/// After how many quiet counts what the flood held goes back to the system: soon, and again once its last handshakes
/// have ended. Giving back while a flood goes on would only cost it time.
constexpr int QUIET_COUNTS_BEFORE_GIVING_BACK[] = {2, 10};

/// Larger blocks are mapped on their own, and go back to the system as they are freed.
constexpr int LARGEST_BLOCK_IN_A_HEAP = 128 * 1024;

/// Key exchanges that cost little, so that a flood of handshakes costs its sender as much as us.
constexpr char KEY_EXCHANGES[] = "X25519:P-256";
/// On TLS 1.2, the authenticated ciphers that 1.3 has alone; the game's own client is the only one.
constexpr char TLS12_CIPHERS[] = "ECDHE+AESGCM:ECDHE+CHACHA20";

/// What the connections of all ports come to.
struct Tally {
    long admitted = 0;
    long open = 0;

    bool isFarFrom(const Tally& other) const {
        return admitted - other.admitted >= CHANGES_IN_A_FLOOD || std::abs(open - other.open) >= CHANGES_IN_A_FLOOD;
    }
};

/// A warning that says at most once a minute how often it has come true since.
class RareWarning {
public:
    template <typename... Arguments>
    void log(fmt::format_string<Arguments...> text, Arguments&&... arguments) {
        ++count_;
        const auto now = std::chrono::steady_clock::now();
        if (now < next_)
            return;
        next_ = now + TIME_BETWEEN_WARNINGS;
        const std::string message = fmt::format(text, std::forward<Arguments>(arguments)...);
        if (const long times = std::exchange(count_, 0); times > 1)
            logWarning("{} ({} times since this was last said)", message, times);
        else
            logWarning("{}", message);
    }

private:
    std::chrono::steady_clock::time_point next_;
    long count_ = 0;
};

void runUntilStopped(asio::io_context& io) {
    while (!io.stopped()) {
        try {
            io.run();
        } catch (const std::exception& error) {
            logError("A connection has failed: {}", error.what());
        }
    }
}

/// A loop keeps what it knows of each descriptor that it has held, to use for the next, as long as it lives. Made one
/// by one in a flood, each would lie among the flood's buffers, and keep its page of them from going back to the system
/// once they are freed; made all at once, before any connection comes, they lie together.
void reserveDescriptors(asio::io_context& io, int count) {
    if (count <= 0)
        return;
    // A file that the loop cannot watch costs it no call to watch or to forget, and it keeps its state all the same.
    const int original = memfd_create("descriptors", MFD_CLOEXEC);
    if (original < 0)
        return;
    std::vector<asio::posix::stream_descriptor> held;
    held.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int copy = fcntl(original, F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            break;
        held.emplace_back(io, copy);
    }
    close(original);
}

/// A thread on which connections live.
struct Worker {
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::thread thread;
    /// How many descriptors its connections may hold at once.
    int descriptors = 0;

    ~Worker() { stop(); }

    /// Returns once the thread is ready to serve. Threads start one at a time, since each holds all the descriptors
    /// that it reserves while it does so.
    void start() {
        std::promise<void> ready;
        thread = std::thread([this, &ready] {
            reserveDescriptors(io, descriptors);
            ready.set_value();
            runUntilStopped(io);
        });
        ready.get_future().wait();
    }

    void stop() {
        work.reset();
        io.stop();
        if (thread.joinable())
            thread.join();
    }
};

/// A port on which clients are accepted within their limits, each onto one of the threads in turn.
struct Listener {
    using Serve =
        std::function<void(Tcp::socket socket, asio::io_context& home, std::string address, Admission::Ticket ticket)>;

    /// Takes over the listening socket.
    Listener(asio::io_context& io, int socket, std::vector<asio::io_context*> homes, Admission& admission, Serve serve)
        : acceptor(io, Tcp::v4(), socket), homes(std::move(homes)), admission(admission), serve(std::move(serve)) {
        acceptor.non_blocking(true);
    }

    void accept() {
        acceptor.async_wait(Tcp::acceptor::wait_read, [this](ErrorCode) {
            for (int count = 0; count < ACCEPTS_AT_ONCE; ++count) {
                ErrorCode error;
                asio::io_context& home = *homes[next++ % homes.size()];
                Tcp::socket socket = acceptor.accept(home, error);
                if (error == asio::error::would_block || error == asio::error::try_again)
                    break;
                if (error) {
                    failures.log("Cannot accept a connection on port {}: {}", port(), error.message());
                    return pause();
                }
                admit(std::move(socket), home);
            }
            accept();
        });
    }

    void pause() {
        const auto timer = std::make_shared<asio::steady_timer>(acceptor.get_executor(), PAUSE_AFTER_FAILED_ACCEPT);
        timer->async_wait([this, timer](ErrorCode) { accept(); });
    }

    void admit(Tcp::socket socket, asio::io_context& home) {
        ErrorCode error;
        std::string address = socket.remote_endpoint(error).address().to_string();
        if (error)
            return;
        auto ticket = admission.admit(address);
        if (!ticket)
            return refuse(socket, address);
        socket.set_option(Tcp::no_delay(true), error);
        serve(std::move(socket), home, std::move(address), std::move(*ticket));
    }

    void refuse(Tcp::socket& socket, const std::string& address) {
        // A reset leaves nothing behind: no time to wait, and no data to send.
        ErrorCode alreadyClosed;
        socket.set_option(asio::socket_base::linger(true, 0), alreadyClosed);
        socket.close(alreadyClosed);
        refusals.log("Refusing connections from {} on port {}: {} are open, and none may give way.", address, port(),
                     admission.total());
    }

    int port() const {
        ErrorCode closed;
        return acceptor.local_endpoint(closed).port();
    }

    Tcp::acceptor acceptor;
    std::vector<asio::io_context*> homes;
    std::size_t next = 0;
    Admission& admission;
    Serve serve;
    RareWarning failures;
    RareWarning refusals;
};

/// Handshakes are the costly part of TLS, and each thread takes its share; a few more would only crowd the others.
int tlsThreads() {
    constexpr unsigned MOST = 4;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2U, MOST));
}

} // namespace

/// The services and timers live on the loop's own thread. TLS connections are accepted on threads of their own, on
/// which they live, so that a flood of connections or handshakes holds up no room. The chat's door has two more, where
/// clients wait until they speak, and the chat's relay another, so that a flood at either port holds up no chat.
struct EventLoop::State {
    asio::ssl::context tls{asio::ssl::context::tls_server};
    std::optional<Services> services;
    /// The connections, which the threads hold, give their places back as they end.
    std::list<Admission> admissions;
    std::list<Worker> tlsWorkers;
    /// Where memory is handed back, which takes a while after a flood.
    Worker keeper;
    /// Two, so that a crowd that comes all at once is taken in before the system's queue is full.
    std::list<Worker> doorWorkers{2};
    Worker relayWorker;
    RelayGate relayGate;
    asio::io_context io{1};
    asio::signal_set stopSignals{io, SIGINT, SIGTERM, SIGHUP};
    std::list<Listener> listeners;

    /// The C library keeps what a flood's connections freed, for the next; the system would have it back once the
    /// flood has ended.
    void giveBackAfterFloods(Tally sinceGiving = {}, Tally before = {}, int quietCounts = 0) {
        const auto timer = std::make_shared<asio::steady_timer>(keeper.io, COUNTING_INTERVAL);
        timer->async_wait([this, timer, sinceGiving, before, quietCounts](ErrorCode cancelled) {
            if (cancelled)
                return;
            Tally now;
            for (const Admission& admission : admissions) {
                now.admitted += admission.admitted();
                now.open += admission.total();
            }
            const bool isQuiet = now.admitted - before.admitted < FEWEST_NEW_IN_A_FLOOD;
            const int quiet = now.isFarFrom(sinceGiving) && isQuiet ? quietCounts + 1 : 0;
            if (std::ranges::find(QUIET_COUNTS_BEFORE_GIVING_BACK, quiet) != std::end(QUIET_COUNTS_BEFORE_GIVING_BACK))
                malloc_trim(0);
            const bool isOver = quiet >= std::ranges::max(QUIET_COUNTS_BEFORE_GIVING_BACK);
            giveBackAfterFloods(isOver ? now : sinceGiving, now, isOver ? 0 : quiet);
        });
    }

    void after(Milliseconds delay, std::function<void()> task) {
        const auto timer = std::make_shared<asio::steady_timer>(io, delay);
        timer->async_wait([timer, task = std::move(task)](ErrorCode) { task(); });
    }

    /// Each thread accepts on the port onto itself, as it has time.
    void listen(Port port, const std::vector<asio::io_context*>& threads, ConnectionLimits limits,
                const Listener::Serve& serve) {
        Admission& admission = admissions.emplace_back(limits);
        const int socket = port.releaseSocket();
        for (asio::io_context* thread : threads) {
            const int own = thread == threads.back() ? socket : dup(socket);
            if (own < 0)
                throw std::system_error(errno, std::generic_category(), "Cannot listen on more threads");
            listeners.emplace_back(*thread, own, std::vector{thread}, admission, serve).accept();
        }
    }
};

EventLoop::EventLoop() : state_(std::make_unique<State>()) {
    // Left to itself, the C library raises the size from which it maps a block on its own to the largest such block
    // freed, such as a whole ranking, and the free memory that it keeps at the top of each thread's heap to twice that,
    // where no trim reaches. Fixed, they let each thread hand back what lies free at its top.
    mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK_IN_A_HEAP);
    mallopt(M_TRIM_THRESHOLD, LARGEST_BLOCK_IN_A_HEAP);
}
EventLoop::~EventLoop() = default;

void EventLoop::serve(Port port, const Certificate& certificate, const Services& services) {
    SSL_CTX_set_min_proto_version(state_->tls.native_handle(), TLS1_2_VERSION);
    SSL_CTX_set_options(state_->tls.native_handle(), SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    // Clients resume with tickets, which the server need not keep: a flood of handshakes leaves nothing behind.
    SSL_CTX_set_session_cache_mode(state_->tls.native_handle(), SSL_SESS_CACHE_OFF);
    if (SSL_CTX_set1_groups_list(state_->tls.native_handle(), KEY_EXCHANGES) != 1)
        throw std::runtime_error("This OpenSSL offers neither X25519 nor P-256.");
    if (SSL_CTX_set_cipher_list(state_->tls.native_handle(), TLS12_CIPHERS) != 1)
        throw std::runtime_error("This OpenSSL offers no authenticated cipher for TLS 1.2.");
    state_->tls.use_certificate_chain_file(certificate.file());
    state_->tls.use_private_key_file(certificate.keyFile(), asio::ssl::context::pem);
    const Services& served = state_->services.emplace(services);
    std::vector<asio::io_context*> homes;
    for (int count = tlsThreads(); count > 0; --count) {
        // Each accepts as it has time, and may come to hold all.
        Worker& worker = state_->tlsWorkers.emplace_back();
        worker.descriptors = services.limits.total;
        homes.push_back(&worker.io);
    }
    state_->listen(
        std::move(port), homes, services.limits,
        [this, &served](Tcp::socket socket, asio::io_context& home, std::string address, Admission::Ticket ticket) {
            serveHttp({TlsStream(std::move(socket), state_->tls),
                       std::move(address),
                       served,
                       std::move(ticket),
                       {home, state_->io}});
        });
}

void EventLoop::relay(Port port, ConnectionLimits limits, int target, std::string greeting) {
    port.listen();
    std::vector<asio::io_context*> doors;
    for (Worker& door : state_->doorWorkers) {
        door.descriptors = limits.total;
        doors.push_back(&door.io);
    }
    // Each client, and its connection to Prosody.
    state_->relayWorker.descriptors = 2 * limits.total;
    state_->listen(std::move(port), doors, limits,
                   [this, target, greeting = std::move(greeting)](Tcp::socket socket, asio::io_context& home,
                                                                  std::string address, Admission::Ticket ticket) {
                       serveRelay(std::move(socket), {home, state_->relayWorker.io}, std::move(ticket),
                                  state_->relayGate, target, fmt::format("{} {}\n", greeting, address));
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
    for (Worker& worker : state_->tlsWorkers)
        worker.start();
    state_->giveBackAfterFloods();
    state_->keeper.start();
    for (Worker& worker : state_->doorWorkers)
        worker.start();
    state_->relayWorker.start();
    runUntilStopped(state_->io);
    state_->keeper.stop();
    for (Worker& worker : state_->tlsWorkers)
        worker.stop();
    for (Worker& worker : state_->doorWorkers)
        worker.stop();
    state_->relayWorker.stop();
}

} // namespace hd::server
