/*
 * Knows a user's address and given name from the start and fills in the vCard when it arrives, so
 * displayName can change between two calls.
 */
#include "game/multiplayer/chat/data/ChatUser.h"

#include "platform/net/XmppClient.h"

namespace hd {

ChatUser::ChatUser(std::string jid, std::string displayName)
    : jid_(std::move(jid)), givenName_(std::move(displayName)) {}

std::string ChatUser::displayName() const {
    for (const std::string& name : {vCard_.child("NICKNAME").text, vCard_.child("FN").text, givenName_})
        if (!name.empty())
            return name;
    return XmppAddress(jid_).user;
}

void ChatUser::loadVCard(XmppClient& connection) {
    // The exchange marks the request as made before any answer, so a failed one is not repeated.
    // An empty address returns earlier and leaves the mark unset.
    if (jid_.empty() || std::exchange(vCardRequested_, true))
        return;
    const XmppStanza request("iq", {{"type", "get"}, {"to", XmppAddress(jid_).bare}},
                             {XmppStanza("vCard", {{"xmlns", "vcard-temp"}})});
    connection.request(*this, request, [this](const XmppStanza* answer) {
        if (answer && !answer->isError())
            vCard_ = answer->child("vCard");
    });
}

} // namespace hd
