/*
 * Holds one XMPP connection and turns its events into session state: login creates the own user,
 * asks for the roster and starts the keep-alive timer, and disconnection undoes all three.
 * Requests from the server are answered here, and a roster change it pushes takes the same path as
 * the roster fetched at login. Both connect and registerAccount first end the session in progress.
 */
#include "game/multiplayer/chat/ChatManager.h"

#include "game/data/BuildSettings.h"
#include "platform/core/Codecs.h"

#include <algorithm>

namespace hd {

namespace {

constexpr const char* ROSTER = "jabber:iq:roster";
constexpr const char* PING = "urn:xmpp:ping";
constexpr const char* STANZA_ERRORS = "urn:ietf:params:xml:ns:xmpp-stanzas";

XmppServer configuredServer() {
    const BuildSettings& build = buildSettings();
    // A port that does not parse as a number gives way to DEFAULT_PORT.
    return {build.chatHost, parseInt(build.chatPort).value_or(ChatManager::DEFAULT_PORT), build.caFile};
}

} // namespace

ChatManager::ChatManager()
    : connection_(configuredServer()), keepAlive_(*this, KEEP_ALIVE_TIME, Timer::ENDLESS, [this] { ping(); }) {
    connection_.addEventListener(XmppClient::LOGIN, this, &ChatManager::onLogin);
    connection_.addEventListener(XmppClient::DISCONNECTION, this, &ChatManager::onDisconnection);
    connection_.addEventListener(XmppClient::STANZA, this, &ChatManager::onStanza);
}

void ChatManager::connect(const LoginCredentials& credentials) {
    disconnect();
    const XmppAccount account = accountOf(credentials);
    // Kept for onLogin, which runs later and hands it to the ChatUser as the given name.
    userName_ = account.user;
    connection_.logIn(account);
}

void ChatManager::registerAccount(const LoginCredentials& credentials) {
    disconnect();
    connection_.registerAccount(accountOf(credentials));
}

XmppAccount ChatManager::accountOf(const LoginCredentials& credentials) const {
    const auto& [name, password] = credentials;
    // The last "@" splits the name: "ann@home" gives user "ann" on server "home". Plain "ann" has
    // none, so substr(0, npos) keeps the whole name and the configured server is used.
    const std::size_t at = name.rfind('@');
    return {name.substr(0, at), at == std::string::npos ? serverName() : name.substr(at + 1), password};
}

void ChatManager::onLogin() {
    currentUser_ = std::make_unique<ChatUser>(connection_.address(), userName_);
    currentUser_->loadVCard(connection_);
    keepAlive_.restart();

    connection_.request(*this, XmppStanza("iq", {{"type", "get"}}, {XmppStanza("query", {{"xmlns", ROSTER}})}),
                        [this](const XmppStanza* answer) {
                            if (answer)
                                updateRoster(answer->child("query", ROSTER));
                        });
    connection_.send(
        XmppStanza("presence", {}, {XmppStanza::withText("status", "Online"), XmppStanza::withText("priority", "5")}));
}

void ChatManager::onDisconnection() {
    keepAlive_.reset();
    currentUser_.reset();
    roster_.clear();
}

void ChatManager::onStanza(const XmppStanza& stanza) {
    const std::string type = stanza.attribute("type");
    // Only "get" and "set" call for a reply; a "result" or "error" is itself an answer and must
    // not be answered.
    if (stanza.name == "iq" && (type == "get" || type == "set"))
        return answerRequest(stanza);

    const std::string contact = XmppAddress(stanza.attribute("from")).bare;
    // A request to subscribe is granted only to a contact already in the roster. It is returned
    // with a request of our own, so that each side sees the other's presence.
    if (stanza.name == "presence" && type == "subscribe" &&
        std::ranges::find(roster_, contact, &ChatUser::jid) != roster_.end())
        for (const char* reply : {"subscribed", "subscribe"})
            connection_.send(XmppStanza("presence", {{"type", reply}, {"to", contact}}));
}

void ChatManager::answerRequest(const XmppStanza& iq) {
    const std::string from = iq.attribute("from");
    // A roster change counts only if it names no sender or the account's own bare address. From
    // anyone else it gets the error reply below and leaves the roster alone.
    const bool fromOwnAccount = from.empty() || from == XmppAddress(connection_.address()).bare;
    XmppStanza reply("iq", {{"type", "result"}, {"id", iq.attribute("id")}});
    if (!from.empty())
        reply.attributes["to"] = from;

    if (const XmppStanza& change = iq.child("query", ROSTER); change.exists() && fromOwnAccount) {
        updateRoster(change);
    } else if (!iq.child("ping", PING).exists()) {
        reply.attributes["type"] = "error";
        reply.children = {
            XmppStanza("error", {{"type", "cancel"}}, {XmppStanza("service-unavailable", {{"xmlns", STANZA_ERRORS}})})};
    }
    connection_.send(reply);
}

void ChatManager::updateRoster(const XmppStanza& query) {
    for (const XmppStanza& item : query.children) {
        const std::string jid = item.attribute("jid");
        // Erasing first makes a repeated contact an update instead of a duplicate. With the
        // subscription "remove", the erasing is all that happens.
        std::erase_if(roster_, [&](const auto& contact) { return contact->jid() == jid; });
        if (item.attribute("subscription") != "remove")
            roster_.emplace_back(std::make_unique<ChatUser>(jid, item.attribute("name")))->loadVCard(connection_);
    }
}

void ChatManager::ping() {
    connection_.request(*this, XmppStanza("iq", {{"type", "get"}}, {XmppStanza("ping", {{"xmlns", PING}})}),
                        [this](const XmppStanza* answer) {
                            // No answer is taken as a lost connection. An error of type "cancel"
                            // is still a sign of life, from a server that does not support pings,
                            // so only the pinging stops, until the next login restarts the timer.
                            if (!answer)
                                disconnect();
                            else if (answer->isError() && XmppError::of(*answer).errorType == "cancel")
                                keepAlive_.stop();
                        });
}

} // namespace hd
