#pragma once

#include "game/multiplayer/MultiplayerEvent.h"
#include "game/multiplayer/chat/data/ChatUser.h"
#include "platform/core/EventDispatcher.h"
#include "platform/net/XmppStanza.h"

namespace hd {

class ChatManager;

/// The chat room of a game room. It raises the two MESSAGE_RECEIVED events of `MultiplayerEvent` on itself.
class ChatRoom final : public EventDispatcher {
public:
    /// Every `create` ends in this, with whether the room was joined.
    static constexpr Event<bool> JOIN_DONE{"joinDone"};

    explicit ChatRoom(ChatManager& chatManager);

    /// Leaves any other room, and joins this one, which the server opens if it is new.
    void create(const std::string& roomId);
    void leave();
    bool isJoined() const { return state_ == State::Joined; }

    /// The longest text of a message, in bytes as it stands in the stream. The chat server ends the connection of
    /// whoever sends a larger stanza, so a longer text is never sent.
    static constexpr std::size_t LONGEST_TEXT = 60 * 1024;
    static bool fits(std::string_view text) { return XmppStanza::sizeInStream(text) <= LONGEST_TEXT; }

    /// Both drop the text while the room is not joined, and one that does not fit.
    void sendMessage(const std::string& text);
    void sendPrivateMessage(const std::string& player, const std::string& text);

    const ChatUsers& users() const { return users_; }
    /// Known to a moderator only.
    const ChatUsers& admins() const { return admins_; }
    const ChatUsers& outcasts() const { return outcasts_; }

private:
    enum class State { Outside, Joining, Joined };

    void onStanza(const XmppStanza& stanza);
    void onMessage(const XmppStanza& message, const std::string& nickname);
    void onPresence(const XmppStanza& presence, const std::string& nickname);
    void onJoined(const XmppStanza& item);
    void requestAffiliations(const std::string& affiliation, ChatUsers& list);
    void addUser(ChatUsers& list, const std::string& jid, const std::string& nickname);
    void send(const std::string& type, const std::string& to, const std::string& text);
    void drop();

    ChatManager& chatManager_;
    State state_ = State::Outside;
    std::string address_;
    std::string nickname_;
    bool moderator_ = false;
    ChatUsers users_;
    ChatUsers admins_;
    ChatUsers outcasts_;
    Scope visit_;
};

} // namespace hd
