#pragma once

#include "game/multiplayer/AuthenticationHandler.h"
#include "game/ui/screens/data/FriendsRanking.h"
#include "game/ui/screens/generic/RecordsPage.h"

namespace hd {

class AppleLoaderGpu;
class FacebookInviteButton;
class FriendsList;
class TabBar;
struct NextScreenData;

/// The player's best scores among those of their Facebook friends, in Survival and against the world.
class FriendsScreen final : public RecordsPage {
public:
    explicit FriendsScreen(ScreenRecords& records);

    /// Ends the wait for a board.
    void showBoard(const std::vector<FriendRank>& ranks);

private:
    void initializeScreen() override;
    void drawDefault() override;

    void subscribe();
    void loadBoard();
    void showInfo(const std::string& text);
    void setLoading(bool loading);

    NextScreenData& nextScreenData_;
    AuthenticationHandler signIn_;
    FriendsRanking ranking_;

    TabBar& tabs_;
    FriendsList& list_;
    Label& info_;
    FacebookInviteButton& invite_;
    AppleLoaderGpu& spinner_;
};

} // namespace hd
