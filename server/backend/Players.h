#pragma once

#include "server/common/AttemptLimiter.h"
#include "server/storage/Database.h"

#include <optional>

namespace hd::server {

struct Player {
    int id;
    std::string name;
    std::string onlineIdHash;
    bool hasAccount;
    bool hasChatAccount;
};

/// A claim to be a player, and the address that makes it.
struct Credentials {
    std::string name;
    std::string onlineId;
    std::string address;
    /// What the device was given at an earlier sign-in, if anything.
    std::string devicePass;
};

/// Who holds which name, and the one place where an online id is checked. Names are plain here.
class Players {
public:
    Players(Database& database, AttemptLimiter& limiter) : database_(database), limiter_(limiter) {}

    /// Forgets any e-mail address that holds its player's online id, as older servers may have stored.
    void forgetOnlineIdsInEmails();

    std::optional<Player> find(const std::string& name);
    /// Finds the player whose name a chat server would take for this one.
    std::optional<Player> findFolded(const std::string& name);
    std::optional<Player> findByOnlineId(const std::string& onlineId, const std::string& address);

    /// The player, when the online id is theirs.
    std::optional<Player> verify(const Credentials& credentials);
    /// The same, but refuses the request otherwise.
    Player authenticate(const Credentials& credentials);
    /// The holder of the credentials' pass, when it is this server's for their player and good at their address.
    std::optional<std::string> deviceOf(const Credentials& credentials) const;
    /// The pass that the device is to keep for the player: the one that it holds, or a new one.
    std::string passFor(const Credentials& credentials) const;

    /// Gives the name to a new player made at the address and returns their online id, or nothing when it is taken.
    std::optional<std::string> reserve(const std::string& name, const std::string& address);
    void openAccount(const Credentials& credentials, const std::string& email);
    void openChatAccount(const Credentials& credentials);

private:
    /// The player of these credentials, who is to open the account that the flag tells of. A free name is given to an
    /// online id from elsewhere.
    Player claim(const Credentials& credentials, bool Player::*isOpen);
    Player add(const std::string& name, const std::string& onlineId);

    Database& database_;
    AttemptLimiter& limiter_;
};

} // namespace hd::server
