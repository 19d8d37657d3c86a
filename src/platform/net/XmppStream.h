#pragma once

#include "platform/net/XmppClient.h"
#include "platform/net/XmppNative.h"

#include <strophe.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace hd {

/// One connection of an `XmppClient`, from looking up the host to closing, which either logs in or registers an
/// account. libstrophe blocks in the look-up and in the TLS handshake, so each stream has its own thread.
class XmppStream {
public:
    struct Task {
        XmppServer server;
        XmppAccount account;
        std::string resource;
        bool registers = false;
    };
    /// Called on the stream's thread.
    struct Reports {
        std::function<void(std::string address)> loggedIn;
        std::function<void(XmppStanza)> received;
        /// Without an error: the account has been registered, or a stream that was logged in has closed.
        std::function<void(std::optional<XmppError>)> ended;
    };

    XmppStream(Task task, Reports reports);
    ~XmppStream();

    static XmppError unavailable() { return {"service-unavailable", "Service Unavailable", "cancel", 0}; }

    void send(XmppStanza stanza);
    /// Asks the thread to end, behind what has been sent.
    void close();
    bool finished() const { return finished_; }

private:
    void run();
    bool connect();
    void serve();
    void wait();
    void write(const XmppStanza& stanza);
    void onStanza(xmpp_stanza_t* native);
    void onConnectionEvent(xmpp_conn_event_t event, int error, const xmpp_stream_error_t* streamError);
    void onRegistrationStep(const XmppStanza& stanza);
    static int onSocket(xmpp_conn_t* connection, void* socket);

    const Task task_;
    const Reports reports_;

    // The thread's own.
    NativeMemory memory_;
    xmpp_ctx_t* context_ = nullptr;
    xmpp_conn_t* connection_ = nullptr;
    std::optional<XmppError> outcome_ = unavailable();
    bool secured_ = false;
    bool disconnected_ = false;
    /// The server has sent more than a stream may hold; the stream is given up unread.
    bool overflowed_ = false;

    // Shared.
    std::mutex mutex_;
    std::vector<XmppStanza> outbox_;
    /// A duplicate of libstrophe's socket, to wait on and to break a handshake with.
    int socket_ = -1;
    const int wakeUp_;
    std::atomic<bool> loggedIn_ = false;
    std::atomic<bool> closing_ = false;
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};

} // namespace hd
