#pragma once

#include "game/data/GameMode.h"
#include "game/multiplayer/app42/App42Records.h"
#include "platform/core/EventDispatcher.h"
#include "platform/extensions/SocialExtension.h"

#include <map>

namespace hd {

struct FriendRank {
    int rank = 0;
    std::string name;
    int score = 0;
    /// Empty when it is not known.
    std::string facebookId;
};

/// Finds the Facebook friends who play, and ranks their scores with those of the player, who must have an online id.
/// Each step follows from the answer to the one before, and a failure ends the way.
class FriendsRanking final : public EventDispatcher {
public:
    static constexpr Event<> LOGGED_IN{"loggedIn"};
    /// The backend was asked who plays, whatever it has answered.
    static constexpr Event<> PLAYERS_SEARCHED{"playersSearched"};
    /// Ends every `loadBoard`, without rows when that has failed.
    static constexpr Event<std::vector<FriendRank>> BOARD_LOADED{"boardLoaded"};
    /// Carries the words for the player, and follows the events above.
    static constexpr Event<std::string> FAILED{"failed"};

    void start();
    bool hasPlayers() const { return !facebookIds_.empty(); }
    void loadBoard(GameMode mode);

private:
    void linkAccounts();
    void findFriends();
    void findPlayers();
    std::vector<FriendRank> rank(const std::vector<BackendScore>& scores) const;
    void fail(const std::string& message) { dispatchEvent(FAILED, message); }

    /// What Facebook calls the friends and the player, by their ids.
    std::map<std::string, std::string> names_;
    /// Of those who play, by their names on the backend.
    std::map<std::string, std::string> facebookIds_;
};

} // namespace hd
