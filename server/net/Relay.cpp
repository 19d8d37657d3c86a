#include "server/net/Connections.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <vector>

namespace hd::server {

namespace {

/// As long as the chat waits for a login.
constexpr auto LONGEST_SILENCE = 30s;
/// What is passed on at once at most.
constexpr std::size_t MOST_AT_ONCE = 16 * 1024;
/// Clients that the chat has yet to answer: enough to keep it busy, and few enough that a newcomer waits little.
constexpr int MOST_UNANSWERED = 8;
/// A client whose first words were not enough for an answer lets the next pass after this time.
constexpr auto LONGEST_WAIT_FOR_AN_ANSWER = 1s;

/// What has come on a socket that is ready to be read, in a buffer of its size: an idle connection holds none. Empty
/// when nothing has come after all, and an error when the socket has failed or the other end has closed it.
std::vector<char> takeWhatHasCome(Tcp::socket& socket, ErrorCode& error) {
    const std::size_t waiting = socket.available(error);
    if (!error)
        socket.non_blocking(true, error);
    if (error)
        return {};
    // A buffer that moves keeps its bytes where they are, for a write that is under way.
    std::vector<char> bytes(std::clamp<std::size_t>(waiting, 1, MOST_AT_ONCE));
    const std::size_t size = socket.read_some(asio::buffer(bytes), error);
    if (error == asio::error::would_block || error == asio::error::try_again)
        error = {};
    bytes.resize(size);
    return bytes;
}

/// Carries the bytes of one client to a loopback port and back, until either end closes.
class Relay : public std::enable_shared_from_this<Relay> {
public:
    Relay(Tcp::socket client, asio::io_context& home, Admission::Ticket ticket, RelayGate& gate)
        : client_(std::move(client)), inside_(client_.get_executor()), answerTime_(client_.get_executor()), home_(home),
          ticket_(std::move(ticket)), gate_(gate) {}

    /// The greeting holds what the client has said so far.
    void start(int target, std::string greeting) {
        // It may have been shed on its way here.
        if (!ticket_.shedBy(shedding<Relay>(home_, weak_from_this(), [](Relay& self) { self.close(); })))
            return close();
        greeting_ = std::move(greeting);
        gate_.wait(ticket_.addressHolds(), [self = shared_from_this(), target] {
            if (!self->client_.is_open())
                return false;
            self->isUnanswered_ = true;
            self->enter(target);
            return true;
        });
    }

private:
    void enter(int target) {
        answerTime_.expires_after(LONGEST_WAIT_FOR_AN_ANSWER);
        answerTime_.async_wait([weak = weak_from_this()](ErrorCode cancelled) {
            if (const auto self = weak.lock(); self && !cancelled)
                self->answered();
        });
        inside_.async_connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(target)},
                              [self = shared_from_this()](ErrorCode error) {
                                  if (error)
                                      return self->close();
                                  ErrorCode ignored;
                                  self->inside_.set_option(Tcp::no_delay(true), ignored);
                                  asio::async_write(self->inside_, asio::buffer(self->greeting_),
                                                    [self](ErrorCode failed, std::size_t) {
                                                        if (failed)
                                                            return self->close();
                                                        self->pass(self->client_, self->inside_);
                                                        self->pass(self->inside_, self->client_);
                                                    });
                              });
    }

    void pass(Tcp::socket& from, Tcp::socket& to) {
        from.async_wait(Tcp::socket::wait_read, [self = shared_from_this(), &from, &to](ErrorCode error) {
            std::vector<char> bytes = error ? std::vector<char>() : takeWhatHasCome(from, error);
            if (error)
                return self->close();
            if (bytes.empty())
                return self->pass(from, to);
            if (&from == &self->client_)
                self->ticket_.heard();
            else
                self->answered();
            const asio::const_buffer sent = asio::buffer(bytes);
            asio::async_write(to, sent, [self, &from, &to, bytes = std::move(bytes)](ErrorCode failed, std::size_t) {
                failed ? self->close() : self->pass(from, to);
            });
        });
    }

    void answered() {
        if (std::exchange(isUnanswered_, false)) {
            answerTime_.cancel();
            gate_.leave();
        }
    }

    void close() {
        ErrorCode alreadyClosed;
        client_.close(alreadyClosed);
        inside_.close(alreadyClosed);
        answered();
    }

    Tcp::socket client_;
    Tcp::socket inside_;
    asio::steady_timer answerTime_;
    asio::io_context& home_;
    Admission::Ticket ticket_;
    RelayGate& gate_;
    std::string greeting_;
    bool isUnanswered_ = false;
};

/// Holds a client until it speaks, and then hands it to the thread that carries the chat. Prosody hears of nothing
/// until then, so that silent connections cost it nothing, and a flood of them never holds up a chat.
class Doorway : public std::enable_shared_from_this<Doorway> {
public:
    Doorway(Tcp::socket client, asio::io_context& home, Admission::Ticket ticket)
        : client_(std::move(client)), silence_(client_.get_executor()), home_(home), ticket_(std::move(ticket)) {}

    void start(asio::io_context& carrier, RelayGate& gate, int target, std::string greeting) {
        if (!ticket_.shedBy(shedding<Doorway>(home_, weak_from_this(), [](Doorway& self) { self.close(); })))
            return close();
        silence_.expires_after(LONGEST_SILENCE);
        silence_.async_wait([weak = weak_from_this()](ErrorCode cancelled) {
            if (const auto self = weak.lock(); self && !cancelled)
                self->close();
        });
        waitForWords(carrier, gate, target, std::move(greeting));
    }

private:
    void waitForWords(asio::io_context& carrier, RelayGate& gate, int target, std::string greeting) {
        client_.async_wait(Tcp::socket::wait_read, [self = shared_from_this(), &carrier, &gate, target,
                                                    greeting = std::move(greeting)](ErrorCode error) mutable {
            const std::vector<char> heard = error ? std::vector<char>() : takeWhatHasCome(self->client_, error);
            if (error)
                return self->close();
            if (heard.empty())
                return self->waitForWords(carrier, gate, target, std::move(greeting));
            self->ticket_.heard();
            self->silence_.cancel();
            self->handOver(carrier, gate, target, std::move(greeting).append(heard.begin(), heard.end()));
        });
    }

    void handOver(asio::io_context& carrier, RelayGate& gate, int target, std::string greeting) {
        ErrorCode error;
        const auto socket = client_.release(error);
        if (error)
            return close();
        Tcp::socket moved(carrier, Tcp::v4(), socket);
        asio::post(carrier, [moved = std::move(moved), &carrier, &gate, ticket = std::move(ticket_), target,
                             greeting = std::move(greeting)]() mutable {
            std::make_shared<Relay>(std::move(moved), carrier, std::move(ticket), gate)
                ->start(target, std::move(greeting));
        });
    }

    void close() {
        ErrorCode alreadyClosed;
        silence_.cancel();
        client_.close(alreadyClosed);
    }

    Tcp::socket client_;
    asio::steady_timer silence_;
    asio::io_context& home_;
    Admission::Ticket ticket_;
};

} // namespace

void RelayGate::wait(std::size_t addressHolds, Enter enter) {
    waiting_[addressHolds].push_back(std::move(enter));
    admitNext();
}

void RelayGate::leave() {
    --inside_;
    admitNext();
}

void RelayGate::admitNext() {
    while (inside_ < MOST_UNANSWERED && !waiting_.empty()) {
        const auto fewest = waiting_.begin();
        const Enter enter = std::move(fewest->second.front());
        fewest->second.pop_front();
        if (fewest->second.empty())
            waiting_.erase(fewest);
        if (enter())
            ++inside_;
    }
}

void serveRelay(Tcp::socket client, Threads threads, Admission::Ticket ticket, RelayGate& gate, int target,
                std::string greeting) {
    std::make_shared<Doorway>(std::move(client), threads.own, std::move(ticket))
        ->start(threads.services, gate, target, std::move(greeting));
}

} // namespace hd::server
