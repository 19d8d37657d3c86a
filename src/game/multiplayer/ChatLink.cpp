/*
 * Carries the chat's events from the XMPP connection and the room to the hub, and sends the
 * player's lines the other way. An own group line waits in `unconfirmed_` until the room echoes
 * it, so that a line lost with the connection can be sent again. Between `startCollecting` and
 * `sendUnsent` lines are only queued. `recover` logs in and joins again, attempt after attempt,
 * until one works, the deadline passes or `close` is called; the attempts listen to the same hub
 * events that the constructor raises.
 */
#include "game/multiplayer/ChatLink.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/DevicePasses.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/utils/Encoder.h"
#include "platform/core/Scheduler.h"

namespace hd {

namespace {

constexpr Milliseconds RECOVERY_DEADLINE = 30s;
constexpr Milliseconds RETRY_DELAY = 500ms;

LoginCredentials withPrefix(const LoginCredentials& credentials) {
    return {std::string(GameSettings::jabberClientNamePrefix) + credentials.username, credentials.password};
}

} // namespace

ChatLink::ChatLink(Multiplayer& hub) : hub_(hub), room_(manager_) {
    XmppClient& connection = manager_.connection();
    // `as` is captured by value in the inner lambda, because the listener outlives this
    // constructor.
    const auto passOn = [&](const Event<>& from, const Event<>& as) {
        connection.addEventListener(from, this, [this, as] { hub_.dispatchEvent(as); });
    };
    passOn(XmppClient::LOGIN, MultiplayerEvent::CHAT_LOGIN);
    passOn(XmppClient::REGISTRATION_SUCCESS, MultiplayerEvent::CHAT_REGISTERED);
    passOn(XmppClient::DISCONNECTION, MultiplayerEvent::CHAT_DISCONNECT);
    connection.addEventListener(XmppClient::ERROR, this, [this](const XmppError& error) {
        // Stored before the event goes out, so that a listener which asks `lastError` gets this
        // error and not the one before.
        lastError_ = error;
        hub_.dispatchEvent(MultiplayerEvent::CHAT_ERROR, error.errorMessage);
    });

    room_.addEventListener(ChatRoom::JOIN_DONE, this, [this](bool joined) {
        // A failed join raises no event here; it reaches only the callback that was given to
        // `joinRoom`.
        if (!joined)
            return;
        joinedAt_ = scheduler().now();
        hub_.dispatchEvent(MultiplayerEvent::CHAT_ROOM_JOIN);
    });
    room_.addEventListener(MultiplayerEvent::CHAT_MESSAGE_RECEIVED, this, &ChatLink::onGroupMessage);
    room_.addEventListener(MultiplayerEvent::CHAT_PRIVATE_MESSAGE_RECEIVED, this, [this](const ChatLine& line) {
        hub_.dispatchEvent(MultiplayerEvent::CHAT_PRIVATE_MESSAGE_RECEIVED, line);
    });
}

void ChatLink::connectChat(const LoginCredentials& credentials) {
    // A server that gave the device a pass reads it after the online id, which holds no space.
    LoginCredentials login = withPrefix(credentials);
    // The pass is looked up under the encoded plain name, without the prefix that the login
    // carries. With the password "42" and the pass "k7" the server is sent "42 k7"; without a pass
    // it is sent "42".
    if (const std::string pass = devicePassOf(Encoder::encode(credentials.username)); !pass.empty())
        login.password += " " + pass;
    manager_.connect(login);
}

void ChatLink::registerChat(const LoginCredentials& credentials) {
    manager_.registerAccount(withPrefix(credentials));
}

void ChatLink::joinRoom(const Owner& owner, const std::string& roomId, std::function<void(bool)> done) {
    // A new room starts with nothing to confirm. During recovery the queue has to survive the
    // join, or `sendUnsent` would have nothing to repeat.
    if (!recovering_)
        unconfirmed_.clear();
    room_.create(roomId);
    if (done)
        room_.once(ChatRoom::JOIN_DONE, &owner, std::move(done));
}

void ChatLink::close() {
    // Comes first, so that no pending retry or deadline acts on a chat that is being closed on
    // purpose.
    endRecovery();
    collecting_ = false;
    unconfirmed_.clear();
    unsentPrivate_.clear();
    room_.leave();
    manager_.disconnect();
}

// A line that cannot be sent is not kept for later either, where it would wait for an echo that never comes.
void ChatLink::sendChat(const std::string& text) {
    if (!ChatRoom::fits(text))
        return;
    // Outside a room no echo is to be expected, so there the line is remembered only while
    // collecting.
    if (collecting_ || room_.isJoined())
        unconfirmed_.push_back(text);
    if (!collecting_)
        room_.sendMessage(text);
}

void ChatLink::sendPrivateChat(const std::string& recipient, const std::string& text) {
    if (!ChatRoom::fits(text))
        return;
    // Private lines are not checked against an echo, so they are kept only while collecting and go
    // out once.
    if (collecting_)
        unsentPrivate_.push_back({recipient, text});
    else
        room_.sendPrivateMessage(recipient, text);
}

void ChatLink::sendUnsent() {
    // Clearing the flag first makes a second call do nothing, and lets the echoes of the lines
    // sent below count again.
    if (!std::exchange(collecting_, false))
        return;
    // The lines stay queued until their echoes come. If "a" was never echoed and "b" was written
    // while collecting, "a" and "b" go out in that order, and two echoes empty the queue.
    for (const std::string& text : unconfirmed_)
        room_.sendMessage(text);
    for (const auto& [recipient, body] : std::exchange(unsentPrivate_, {}))
        room_.sendPrivateMessage(recipient, body);
}

void ChatLink::onGroupMessage(const ChatLine& line) {
    // Echoes are matched by order and not by text: an own line that comes back confirms the oldest
    // one waiting. While collecting, the queue is left as it is.
    if (line.sender == hub_.player() && !collecting_ && !unconfirmed_.empty())
        unconfirmed_.pop_front();
    hub_.dispatchEvent(MultiplayerEvent::CHAT_MESSAGE_RECEIVED, line);
}

void ChatLink::recover() {
    // A call during a recovery changes nothing, so one deadline covers all its attempts.
    if (std::exchange(recovering_, true))
        return;
    scheduler().after(deadline_, RECOVERY_DEADLINE, [this] {
        // Ends the recovery before the event is raised, so that a listener may call `recover`
        // again at once.
        endRecovery();
        hub_.dispatchEvent(MultiplayerEvent::CHAT_CONNECTION_RECOVERY_FAILED);
    });
    attemptRecovery();
}

void ChatLink::attemptRecovery() {
    connectChat({ProfileUtil::getActiveProfileName(), activeOnlineId()});
    // Both listeners belong to `attempt_`, so cancelling it also drops the one that did not fire;
    // otherwise they would pile up from one attempt to the next. An error after the login, while
    // the join is under way, leads to a retry too.
    hub_.once(MultiplayerEvent::CHAT_ERROR, &attempt_, [this] { retryRecovery(); });
    hub_.once(MultiplayerEvent::CHAT_LOGIN, &attempt_, [this] {
        joinRoom(attempt_, hub_.roomId(), [this](bool joined) {
            if (!joined)
                return retryRecovery();
            endRecovery();
            hub_.dispatchEvent(MultiplayerEvent::CHAT_CONNECTION_RECOVERED);
        });
    });
}

void ChatLink::retryRecovery() {
    // Has to come before the timer is set, as the timer belongs to the same scope and would be
    // cancelled with it.
    attempt_.cancel();
    scheduler().after(attempt_, RETRY_DELAY, [this] { attemptRecovery(); });
}

void ChatLink::endRecovery() {
    recovering_ = false;
    deadline_.cancel();
    attempt_.cancel();
}

void ChatLink::dropIfOlderThan(Milliseconds time) {
    // With the room joined at 10 s and a time of 25 s the connection is dropped; had the chat
    // joined again at 30 s, it would be left alone.
    if (room_.isJoined() && joinedAt_ < time)
        manager_.disconnect();
}

} // namespace hd
