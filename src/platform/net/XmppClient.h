#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/net/XmppStanza.h"

#include <functional>
#include <memory>
#include <optional>

namespace hd {

class XmppStream;

struct XmppServer {
    /// With none, every attempt fails without traffic.
    std::string host;
    int port = 5222;
    /// Certificates to trust besides the system's; may be empty.
    std::string caFile;
};

struct XmppAccount {
    std::string user;
    std::string domain;
    std::string password;
};

/// One XMPP connection at a time, over verified TLS or not at all. Its events come between two frames.
class XmppClient final : public EventDispatcher {
public:
    /// Given the answer, which may be of type "error", or null when none came in time.
    using Done = std::function<void(const XmppStanza* answer)>;

    static constexpr Event<> LOGIN{"login"};
    /// The account has been made, and the connection is closed again.
    static constexpr Event<> REGISTRATION_SUCCESS{"registrationSuccess"};
    /// An attempt has failed, the server has ended the stream, or a stanza of type "error" has come unasked.
    static constexpr Event<XmppError> ERROR{"error"};
    /// A connection that was logged in has closed, from either side.
    static constexpr Event<> DISCONNECTION{"disconnection"};
    /// Every stanza that is not the answer to a request.
    static constexpr Event<XmppStanza> STANZA{"stanza"};

    explicit XmppClient(XmppServer server);
    ~XmppClient() override;

    const XmppServer& server() const { return server_; }

    /// Both take the place of any connection, and end in their own event or in ERROR.
    void logIn(const XmppAccount& account);
    void registerAccount(const XmppAccount& account);
    void disconnect();

    bool isLoggedIn() const { return !address_.empty(); }
    /// The full address that the server has bound.
    const std::string& address() const { return address_; }

    /// What is sent or asked while not logged in is dropped, and so are the requests under way at a disconnection.
    void send(XmppStanza stanza);
    void request(const Owner& owner, XmppStanza iq, Done done);

private:
    void open(const XmppAccount& account, bool registers);
    void onStanza(const XmppStanza& stanza);
    void onEnded(const std::optional<XmppError>& error);
    void answer(const std::string& id, const XmppStanza* stanza);
    bool dropStream();

    XmppServer server_;
    /// The same for every login of a run, so that the server drops a stale connection in favour of the new one.
    std::string resource_;
    std::string address_;
    std::map<std::string, Done> requests_;
    std::unique_ptr<XmppStream> stream_;
    /// Streams whose threads are still winding up.
    std::vector<std::unique_ptr<XmppStream>> closing_;
    Scope attempt_;
    Scope connection_;
};

} // namespace hd
