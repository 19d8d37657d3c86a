#pragma once

#include "platform/core/Value.h"
#include "server/backend/Players.h"

#include <set>

namespace hd::server {

struct Document {
    int id;
    std::string json;
};

/// The two collections of JSON documents: each player's profile, and the results of challenges that wait for them.
class Documents {
public:
    explicit Documents(Database& database) : database_(database) {}

    /// The online id is not stored: these take it from the caller, who has just proved it.
    Document profile(const Player& player, const std::string& onlineId);
    Document replaceProfile(int id, const Player& player, const std::string& onlineId, const Value& content);
    /// Names and social ids, and nothing else of their profiles.
    std::vector<Document> friends(const std::set<std::string>& socialIds);

    Document notify(const Value& content);
    std::vector<Document> notifications(const std::string& socialId, const Player& player);
    Document deleteNotification(int id, const Player& player);

private:
    void takeMailbox(const std::string& socialId, const Player& player);
    void checkMailbox(const std::string& socialId, const Player& player);

    Database& database_;
};

} // namespace hd::server
