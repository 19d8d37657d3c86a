#pragma once

#include "platform/core/Owner.h"
#include "platform/net/XmppStanza.h"

#include <memory>

namespace hd {

class XmppClient;

/// Somebody on the chat server: a contact, an occupant of a room, or this device's own account.
class ChatUser final : public Owner {
public:
    /// The address is empty for an occupant of a room that does not show it.
    explicit ChatUser(std::string jid, std::string displayName = {});

    const std::string& jid() const { return jid_; }
    /// The vCard's nickname or full name, else the name given, else the user part of the address.
    std::string displayName() const;
    /// The name given, by which the roster or the room knows the user.
    const std::string& givenName() const { return givenName_; }

    /// Asks for the vCard, the first time only.
    void loadVCard(XmppClient& connection);

private:
    std::string jid_;
    std::string givenName_;
    XmppStanza vCard_;
    bool vCardRequested_ = false;
};

using ChatUsers = std::vector<std::unique_ptr<ChatUser>>;

} // namespace hd
