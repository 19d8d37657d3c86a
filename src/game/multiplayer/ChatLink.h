#pragma once

#include "game/multiplayer/chat/ChatManager.h"
#include "game/multiplayer/chat/ChatRoom.h"

#include <deque>

namespace hd {

class Multiplayer;

/// The hub's hold on the chat server: it passes the chat's events on to the hub, brings a dropped connection back,
/// and sees that no own line is lost meanwhile.
class ChatLink final : public Owner {
public:
    explicit ChatLink(Multiplayer& hub);

    bool isAvailable() const { return !manager_.serverName().empty(); }
    bool isLoggedIn() const { return manager_.currentUser() != nullptr; }
    /// What the latest CHAT_ERROR was about.
    const XmppError& lastError() const { return lastError_; }
    const ChatRoom& room() const { return room_; }

    /// Both take the player's plain name.
    void connectChat(const LoginCredentials& credentials);
    void registerChat(const LoginCredentials& credentials);
    void joinRoom(const Owner& owner, const std::string& roomId, std::function<void(bool joined)> done);
    /// Leaves the room, disconnects, and forgets what was not sent.
    void close();

    void sendChat(const std::string& text);
    void sendPrivateChat(const std::string& recipient, const std::string& text);
    void startCollecting() { collecting_ = true; }
    void sendUnsent();

    void recover();
    /// Drops the connection, for the game to recover it, if the room was joined before that time.
    void dropIfOlderThan(Milliseconds time);

private:
    struct PrivateLine {
        std::string recipient;
        std::string body;
    };

    void onGroupMessage(const ChatLine& line);
    void attemptRecovery();
    void retryRecovery();
    void endRecovery();

    Multiplayer& hub_;
    ChatManager manager_;
    ChatRoom room_;
    XmppError lastError_;
    Milliseconds joinedAt_{};

    /// The own group lines whose echo has not come, sent or not, oldest first.
    std::deque<std::string> unconfirmed_;
    std::vector<PrivateLine> unsentPrivate_;
    bool collecting_ = false;

    bool recovering_ = false;
    Scope deadline_;
    Scope attempt_;
};

} // namespace hd
