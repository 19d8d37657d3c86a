#pragma once

#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"

namespace hd {

struct FriendRank;

/// A row of the friends' ranking: rank, picture, name and score.
class FacebookFriendsLeaderboardItemRenderer final : public ItemRenderer {
public:
    FacebookFriendsLeaderboardItemRenderer();

    /// The mummy stands in for a missing picture.
    void setData(const FriendRank& data, const Texture& picture);

private:
    Size measure() override;
    void draw() override;

    const double padding_;
    const double pictureSide_;
    Label& rank_;
    Image& picture_;
    Label& name_;
    Label& score_;
};

} // namespace hd
