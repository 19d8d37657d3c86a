#pragma once

#include "game/ui/screens/data/FriendsRanking.h"
#include "platform/ui/List.h"

#include <map>

namespace hd {

/// The rows of a friends' ranking. Each picture is fetched once, when its row first comes into view.
class FriendsList final : public List {
public:
    FriendsList();

    const std::vector<FriendRank>& ranks() const { return ranks_; }
    void setRanks(std::vector<FriendRank> ranks);

private:
    /// No picture until it has arrived.
    Texture pictureOf(const std::string& facebookId);
    void fetchPicture(const std::string& facebookId);

    std::vector<FriendRank> ranks_;
    std::map<std::string, Texture> pictures_;
};

} // namespace hd
