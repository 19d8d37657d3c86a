/*
 * Follows one multi-user chat room over the shared connection, from Outside through Joining to
 * Joined. After create has sent its presence, the stanzas coming from the room decide: our own
 * nickname among the occupants completes the join, while an error or the time limit ends it.
 * Stanzas from elsewhere are filtered out by address. Each way out passes through drop, which
 * clears the lists and reports a join still pending as failed. The scope visit_ ties the time
 * limit and the list requests to the current stay.
 */
#include "game/multiplayer/chat/ChatRoom.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/chat/ChatManager.h"
#include "platform/core/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>

namespace hd {

namespace {

constexpr const char* MUC = "http://jabber.org/protocol/muc";
constexpr const char* MUC_USER = "http://jabber.org/protocol/muc#user";
constexpr const char* MUC_ADMIN = "http://jabber.org/protocol/muc#admin";
constexpr std::string_view STATUS_NOT_ANONYMOUS = "100";
constexpr std::string_view STATUS_BANNED = "301";
constexpr std::string_view PREFIX = GameSettings::jabberClientNamePrefix;
constexpr Milliseconds JOIN_LIMIT = 10s;

bool hasStatus(const XmppStanza& stanza, std::string_view code) {
    return std::ranges::any_of(stanza.child("x", MUC_USER).children, [&](const XmppStanza& part) {
        return part.name == "status" && part.attribute("code") == code;
    });
}

} // namespace

ChatRoom::ChatRoom(ChatManager& chatManager) : chatManager_(chatManager) {
    chatManager_.connection().addEventListener(XmppClient::STANZA, this, &ChatRoom::onStanza);
    chatManager_.connection().addEventListener(XmppClient::DISCONNECTION, this, &ChatRoom::drop);
}

void ChatRoom::create(const std::string& roomId) {
    // Has to come before the new state is set, since drop would otherwise report the new join as
    // failed. An earlier join still pending gets its JOIN_DONE here.
    leave();
    state_ = State::Joining;
    const ChatUser* user = chatManager_.currentUser();
    // Without a logged-in user the limit is 0 ms, so the failure comes by way of the scheduler
    // just like a timeout. The address is still empty then, and leave sends nothing.
    scheduler().after(visit_, user ? JOIN_LIMIT : 0ms, [this] {
        if (!isJoined())
            leave();
    });
    if (!user)
        return;

    address_ = roomId + "@" + chatManager_.conferenceServer();
    nickname_ = user->givenName();
    // Commands of an earlier game must not be played again.
    const XmppStanza noHistory("x", {{"xmlns", MUC}}, {XmppStanza("history", {{"maxchars", "0"}})});
    chatManager_.connection().send(XmppStanza("presence", {{"to", address_ + "/" + nickname_}}, {noHistory}));
}

void ChatRoom::leave() {
    if (!address_.empty())
        chatManager_.connection().send(
            XmppStanza("presence", {{"type", "unavailable"}, {"to", address_ + "/" + nickname_}}));
    drop();
}

void ChatRoom::drop() {
    // Ends the time limit and the open list requests, so that no late answer refills the lists
    // cleared below.
    visit_.cancel();
    address_.clear();
    for (ChatUsers* list : {&users_, &admins_, &outcasts_})
        list->clear();
    // The state is already Outside when the event goes out, so a listener that calls create at
    // once does not meet the old one. Dropping a room that was joined raises no JOIN_DONE.
    if (std::exchange(state_, State::Outside) == State::Joining)
        dispatchEvent(JOIN_DONE, false);
}

void ChatRoom::sendMessage(const std::string& text) {
    send("groupchat", address_, text);
}

void ChatRoom::sendPrivateMessage(const std::string& player, const std::string& text) {
    // An occupant's address is the room's address, a slash and the nickname. The prefix that
    // onMessage strips from the sender is put back here.
    send("chat", fmt::format("{}/{}{}", address_, PREFIX, player), text);
}

void ChatRoom::send(const std::string& type, const std::string& to, const std::string& text) {
    if (isJoined() && fits(text))
        chatManager_.connection().send(
            XmppStanza("message", {{"type", type}, {"to", to}}, {XmppStanza::withText("body", text)}));
}

void ChatRoom::onStanza(const XmppStanza& stanza) {
    const XmppAddress from(stanza.attribute("from"));
    if (address_.empty() || from.bare != address_)
        return;
    if (stanza.name == "presence")
        onPresence(stanza, from.resource);
    else if (stanza.name == "message" && isJoined() && !stanza.isError())
        onMessage(stanza, from.resource);
}

void ChatRoom::onMessage(const XmppStanza& message, const std::string& nickname) {
    const XmppStanza& body = message.child("body");
    // Lets through only what a player wrote. A nickname without the prefix belongs to another kind
    // of client or to the room itself, a subject marks a change of topic, and the status marks a
    // notice about the room.
    if (!nickname.starts_with(PREFIX) || !body.exists() || message.child("subject").exists() ||
        hasStatus(message, STATUS_NOT_ANONYMOUS))
        return;
    dispatchEvent(message.attribute("type") == "groupchat" ? MultiplayerEvent::CHAT_MESSAGE_RECEIVED
                                                           : MultiplayerEvent::CHAT_PRIVATE_MESSAGE_RECEIVED,
                  {nickname.substr(PREFIX.size()), body.text});
}

void ChatRoom::onPresence(const XmppStanza& presence, const std::string& nickname) {
    // An error ends an attempt to join, but once the room is joined it changes nothing.
    if (presence.isError()) {
        if (!isJoined())
            drop();
        return;
    }

    const XmppStanza& item = presence.child("x", MUC_USER).child("item");
    if (presence.attribute("type") == "unavailable") {
        // Whoever goes is taken off the list first, whatever the reason. If it was somebody else
        // and the status says banned, the list of outcasts is fetched anew, which
        // requestAffiliations does for a moderator only.
        std::erase_if(users_, [&](const auto& user) { return user->givenName() == nickname; });
        // While joining, this is only the end of an earlier visit.
        if (nickname == nickname_ && isJoined())
            drop();
        else if (hasStatus(presence, STATUS_BANNED))
            requestAffiliations("outcast", outcasts_);
        return;
    }

    // Presence comes again whenever an occupant's status changes, so a nickname already listed
    // must not be added twice.
    if (std::ranges::find(users_, nickname, &ChatUser::givenName) == users_.end())
        addUser(users_, item.attribute("jid"), nickname);
    if (nickname == nickname_ && !isJoined())
        onJoined(item);
}

void ChatRoom::onJoined(const XmppStanza& item) {
    // Set before JOIN_DONE is raised, because a listener may send its first message from there,
    // and send drops everything until the room is joined.
    state_ = State::Joined;
    moderator_ = item.attribute("role") == "moderator";
    requestAffiliations("admin", admins_);
    requestAffiliations("outcast", outcasts_);
    dispatchEvent(JOIN_DONE, true);
}

void ChatRoom::requestAffiliations(const std::string& affiliation, ChatUsers& list) {
    if (!moderator_)
        return;
    const XmppStanza query("query", {{"xmlns", MUC_ADMIN}}, {XmppStanza("item", {{"affiliation", affiliation}})});
    chatManager_.connection().request(visit_, XmppStanza("iq", {{"type", "get"}, {"to", address_}}, {query}),
                                      [this, &list](const XmppStanza* answer) {
                                          if (!answer || answer->isError())
                                              return;
                                          // The answer carries the whole list and so replaces the
                                          // old one. After an error or no answer, the old list
                                          // stays.
                                          list.clear();
                                          for (const XmppStanza& item : answer->child("query").children)
                                              addUser(list, item.attribute("jid"), item.attribute("nick"));
                                      });
}

void ChatRoom::addUser(ChatUsers& list, const std::string& jid, const std::string& nickname) {
    list.emplace_back(std::make_unique<ChatUser>(jid, nickname))->loadVCard(chatManager_.connection());
}

} // namespace hd
