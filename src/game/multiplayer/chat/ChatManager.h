#pragma once

#include "game/multiplayer/chat/data/ChatUser.h"
#include "game/multiplayer/chat/data/LoginCredentials.h"
#include "platform/core/Timer.h"
#include "platform/net/XmppClient.h"

namespace hd {

/// The one connection to the chat server: it registers, logs in, keeps the connection alive and follows the roster.
/// What happens is told by the events of `connection()`.
class ChatManager final : public Owner {
public:
    static constexpr int DEFAULT_PORT = 5222;
    static constexpr Milliseconds KEEP_ALIVE_TIME = 15s;

    ChatManager();

    const std::string& serverName() const { return connection_.server().host; }
    std::string conferenceServer() const { return "conference." + serverName(); }
    XmppClient& connection() { return connection_; }

    /// A user name may bring its own domain, after an "@".
    void connect(const LoginCredentials& credentials);
    void registerAccount(const LoginCredentials& credentials);
    void disconnect() { connection_.disconnect(); }

    /// Null while not logged in. Its given name is the user name in its own case, which the address has lost.
    const ChatUser* currentUser() const { return currentUser_.get(); }
    const ChatUsers& chatUserRoster() const { return roster_; }

private:
    XmppAccount accountOf(const LoginCredentials& credentials) const;
    void onLogin();
    void onDisconnection();
    void onStanza(const XmppStanza& stanza);
    void answerRequest(const XmppStanza& iq);
    void updateRoster(const XmppStanza& query);
    void ping();

    XmppClient connection_;
    Timer keepAlive_;
    std::string userName_;
    std::unique_ptr<ChatUser> currentUser_;
    ChatUsers roster_;
};

} // namespace hd
