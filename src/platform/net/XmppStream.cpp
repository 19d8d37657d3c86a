/*
 * Runs one XMPP connection on its own thread, from connecting to the final report. Other threads
 * only fill the outbox or set the closing flag under the mutex, then wake the loop through an
 * eventfd; the libstrophe objects are touched by the stream's thread alone. The loop in serve()
 * waits, writes what was queued and lets libstrophe read, which calls back into onStanza and
 * onConnectionEvent. Those handlers pass stanzas on or take the next step of a registration, and
 * leave in outcome_ what run() reports at the end.
 */
#include "platform/net/XmppStream.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>

namespace hd {

namespace {

constexpr Milliseconds CLOSE_LIMIT = 500ms;
constexpr int LONGEST_WAIT_MS = 25;
/// libstrophe reads 4 KiB in a turn, and the rest of a TLS record of 16 KiB does not show on the socket.
constexpr int TURNS_PER_WAKING = 5;
/// What libstrophe may hold for a stream. The server holds a stanza to 64 KiB, whose elements take some 2 MiB at most
/// once parsed; a stanza that takes more is nested or padded without end, and would soon be too deep to free. A turn
/// reads 4 KiB, which adds at most 1,400 levels.
constexpr std::size_t MAX_HELD = 8 << 20;

/// libstrophe's socket callback carries no user data.
thread_local XmppStream* streamOfThisThread = nullptr;

/// A write to a socket that the other end has closed must not end the process.
void blockBrokenPipeSignal() {
    // The mask belongs to the calling thread, so each stream's thread must set it for itself.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

// The thread starts as the last member to be initialised, so run() finds all the others ready.
XmppStream::XmppStream(Task task, Reports reports)
    : task_(std::move(task)), reports_(std::move(reports)), wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      thread_([this] { run(); }) {}

XmppStream::~XmppStream() {
    close();
    // A thread cannot join itself, so a report, which runs on the stream's thread, must not
    // destroy the stream. The eventfd is closed only after the join because the loop still polls
    // it.
    thread_.join();
    ::close(wakeUp_);
}

void XmppStream::send(XmppStanza stanza) {
    const std::lock_guard lock(mutex_);
    outbox_.push_back(std::move(stanza));
    eventfd_write(wakeUp_, 1);
}

void XmppStream::close() {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    // Before the login there is nothing to deliver, and the thread may be blocked in a handshake
    // that no eventfd can interrupt; shutting down the shared socket breaks it off. After the
    // login the socket stays open so that the outbox can still go out.
    if (!loggedIn_ && socket_ >= 0)
        shutdown(socket_, SHUT_RDWR);
    eventfd_write(wakeUp_, 1);
}

void XmppStream::run() {
    static std::once_flag initialised;
    std::call_once(initialised, xmpp_initialize);
    blockBrokenPipeSignal();
    streamOfThisThread = this;
    {
        // Declared before the connection and so freed after it. Both are gone by the end of this
        // block, before the outcome is reported.
        const Handle<xmpp_ctx_t, xmpp_ctx_free> context(context_ = xmpp_ctx_new(memory_.forContext(), nullptr));
        const Handle<xmpp_conn_t, xmpp_conn_release> connection(connection_ = xmpp_conn_new(context_));
        if (connect())
            serve();
    }
    // Replaces whatever outcome was set earlier, even the empty one of a login that had succeeded.
    if (overflowed_)
        outcome_ = unavailable();
    // Reported without the mutex, so the callback may call send() or close(). finished() turns
    // true only afterwards.
    reports_.ended(outcome_);

    // The lock keeps close() from shutting down a descriptor that has just been closed and perhaps
    // given to something else.
    const std::lock_guard lock(mutex_);
    if (socket_ >= 0)
        ::close(std::exchange(socket_, -1));
    finished_ = true;
}

bool XmppStream::connect() {
    const auto& [server, account, resource, registers] = task_;
    xmpp_conn_set_flags(connection_, XMPP_CONN_FLAG_MANDATORY_TLS | XMPP_CONN_FLAG_DISABLE_SM);
    xmpp_conn_set_sockopt_callback(connection_, &XmppStream::onSocket);
    if (!server.caFile.empty())
        xmpp_conn_set_cafile(connection_, server.caFile.c_str());
    // A registration has no account to log in with yet, so it addresses the domain alone.
    const std::string address = registers ? account.domain : account.user + "@" + account.domain + "/" + resource;
    xmpp_conn_set_jid(connection_, address.c_str());
    xmpp_conn_set_pass(connection_, account.password.c_str());

    const xmpp_conn_handler onEvent = [](xmpp_conn_t*, xmpp_conn_event_t event, int error,
                                         xmpp_stream_error_t* streamError, void* self) {
        static_cast<XmppStream*>(self)->onConnectionEvent(event, error, streamError);
    };
    // Returning 1 keeps the handler in place for the next stanza.
    const xmpp_handler onStanza = [](xmpp_conn_t*, xmpp_stanza_t* native, void* self) {
        static_cast<XmppStream*>(self)->onStanza(native);
        return 1;
    };
    xmpp_handler_add(connection_, onStanza, nullptr, nullptr, nullptr, this);
    // The raw variant leaves opening the stream and the steps after it to this class, which must
    // ask for an account where a login would authenticate.
    const auto open = registers ? xmpp_connect_raw : xmpp_connect_client;
    return open(connection_, server.host.c_str(), static_cast<unsigned short>(server.port), onEvent, this) == XMPP_EOK;
}

void XmppStream::serve() {
    std::optional<std::chrono::steady_clock::time_point> deadline;
    while (!disconnected_ && (!deadline || std::chrono::steady_clock::now() < *deadline)) {
        wait();
        std::unique_lock lock(mutex_);
        // The outbox and the flag are read under one lock, so whatever was sent before close() is
        // in this batch and is written before the disconnect below.
        const std::vector<XmppStanza> stanzas = std::exchange(outbox_, {});
        const bool closing = closing_;
        lock.unlock();

        for (const XmppStanza& stanza : stanzas)
            write(stanza);
        // The deadline also marks that the disconnect has been asked for, so it happens once. From
        // then on the loop runs until the server has closed too, or for about 500 ms at most.
        if (closing && !deadline) {
            if (!loggedIn_)
                return;
            deadline = std::chrono::steady_clock::now() + CLOSE_LIMIT;
            xmpp_disconnect(connection_);
        }
        // Five turns of 4 KiB take in 20 KiB, enough for a whole TLS record of 16 KiB that poll()
        // would not announce again.
        for (int turn = 0; turn < TURNS_PER_WAKING && !disconnected_; ++turn) {
            xmpp_run_once(context_, 0);
            // Remembered, because the disconnect event needs to know whether the stream was ever
            // secured.
            secured_ = secured_ || xmpp_conn_is_secured(connection_);
            if (memory_.held() > MAX_HELD) {
                logWarning("The chat server has sent more than a stream can hold: the connection is given up.");
                overflowed_ = true;
                return;
            }
        }
    }
}

void XmppStream::wait() {
    // A socket that is still connecting becomes writable once the attempt has ended. While socket_
    // is -1, poll() skips it and the time limit alone wakes the loop.
    const short awaited = xmpp_conn_is_connecting(connection_) ? POLLOUT : POLLIN;
    pollfd sources[] = {{wakeUp_, POLLIN, 0}, {socket_, awaited, 0}};
    poll(sources, std::size(sources), LONGEST_WAIT_MS);
    // Resets the counter, or the next poll() would return at once. The descriptor does not block,
    // so reading it when nothing was sent does no harm.
    eventfd_t count = 0;
    eventfd_read(wakeUp_, &count);
}

void XmppStream::write(const XmppStanza& stanza) {
    xmpp_send(connection_, toNative(context_, stanza).get());
}

void XmppStream::onStanza(xmpp_stanza_t* native) {
    std::optional<XmppStanza> stanza = fromNative(native);
    if (!stanza)
        logWarning("A stanza nested deeper than {} levels has been dropped.", MAX_STANZA_DEPTH);
    else if (task_.registers)
        onRegistrationStep(*stanza);
    else
        reports_.received(std::move(*stanza));
}

// The outcome starts as "unavailable". A login clears it, so a later close counts as an error only
// if the server gives a reason; a secured login that ends without any error code is taken for a
// refused password.
void XmppStream::onConnectionEvent(xmpp_conn_event_t event, int error, const xmpp_stream_error_t* streamError) {
    if (event == XMPP_CONN_RAW_CONNECT) {
        xmpp_conn_open_stream_default(connection_);
    } else if (event != XMPP_CONN_CONNECT) {
        disconnected_ = true;
        if (streamError)
            outcome_ = describe(*streamError);
        else if (!task_.registers && !loggedIn_ && secured_ && error == 0) // libstrophe hangs up after a refusal
            outcome_ = XmppError{"not-authorized", "Authentication Error", "", 401};
    } else if (!task_.registers) {
        outcome_.reset();
        loggedIn_ = true;
        reports_.loggedIn(xmpp_conn_get_bound_jid(connection_));
    }
}

// Until the stream is secured, nothing is sent but the request to secure it.
void XmppStream::onRegistrationStep(const XmppStanza& stanza) {
    // The steps run: features with starttls, proceed, the TLS handshake, a fresh stream, features
    // again, the request, its answer. A stanza that fits no step ends the stream, and only an
    // answer that came over TLS changes the outcome.
    const bool secure = xmpp_conn_is_secured(connection_);
    if (!secure && stanza.name == "features" && stanza.child("starttls").exists()) {
        write(XmppStanza("starttls", {{"xmlns", XMPP_NS_TLS}}));
    } else if (!secure && stanza.name == "proceed" && xmpp_conn_tls_start(connection_) == XMPP_EOK) {
        xmpp_conn_open_stream_default(connection_);
    } else if (secure && stanza.name == "features") {
        const XmppStanza query("query", {{"xmlns", XMPP_NS_REGISTER}},
                               {XmppStanza::withText("username", task_.account.user),
                                XmppStanza::withText("password", task_.account.password)});
        write(XmppStanza("iq", {{"type", "set"}, {"id", "register"}}, {query}));
    } else {
        if (secure && stanza.name == "iq")
            outcome_ = stanza.isError() ? std::optional(XmppError::of(stanza)) : std::nullopt;
        // serve() sees the flag on its next round and returns at once, as a registration never
        // counts as logged in.
        closing_ = true;
    }
}

// Finds its stream through the thread-local pointer, which run() must set before connecting.
int XmppStream::onSocket(xmpp_conn_t*, void* socket) {
    XmppStream& self = *streamOfThisThread;
    const int descriptor = *static_cast<int*>(socket);
    // Grabs are timed, so no line may wait for another.
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    const std::lock_guard lock(self.mutex_);
    // The callback may come again with another socket, so the earlier duplicate is closed first.
    // Having a descriptor of its own, the stream can use it whatever libstrophe does with the
    // original.
    if (self.socket_ >= 0)
        ::close(self.socket_);
    self.socket_ = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    return 0;
}

} // namespace hd
