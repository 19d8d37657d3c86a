/*
 * Shows ranked friends in recycled rows and loads their pictures on demand. A row asks for its
 * picture by Facebook id, the first request starts a download, the bytes are decoded in the
 * background, and a refresh then shows the result. The pictures outlast `setRanks`, so a friend
 * who returns is not fetched again.
 */
#include "game/ui/control/FriendsList.h"

#include "game/data/BuildSettings.h"
#include "game/ui/renderers/FacebookFriendsLeaderboardItemRenderer.h"
#include "game/utils/Facebook.h"
#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"

namespace hd {

namespace {

// 1 << 20 is 1,048,576 bytes.
constexpr std::size_t MAX_PICTURE_BYTES = 1 << 20;
constexpr int MAX_PICTURE_SIDE = 512;

} // namespace

FriendsList::FriendsList() : List(Layout::vertical(0, Align::Justify), Rows::Recycled) {
    using Row = FacebookFriendsLeaderboardItemRenderer;
    setRows<Row>([this](Row& row, int index) { row.setData(ranks_[index], pictureOf(ranks_[index].facebookId)); });
}

void FriendsList::setRanks(std::vector<FriendRank> ranks) {
    // The ranks go in before the count, since the row callback indexes them.
    ranks_ = std::move(ranks);
    setCount(std::ssize(ranks_));
}

Texture FriendsList::pictureOf(const std::string& facebookId) {
    // The empty entry marks the id as asked for, so recycled rows do not repeat the request, even
    // after a failed one.
    const auto [entry, isNew] = pictures_.try_emplace(facebookId);
    if (isNew && Facebook::isId(facebookId) && !buildSettings().facebookGraphUrl.empty())
        fetchPicture(facebookId);
    return entry->second;
}

void FriendsList::fetchPicture(const std::string& facebookId) {
    const auto show = [this, facebookId](std::optional<Bitmap> bitmap) {
        if (bitmap) {
            pictures_[facebookId] = Texture::fromBitmap(std::move(*bitmap));
            refresh();
        }
    };
    const std::string url = fmt::format("{}/{}/picture?type=square", buildSettings().facebookGraphUrl, facebookId);
    http().send(*this, {.url = url, .maxBytes = MAX_PICTURE_BYTES}, [this, show](const HttpResponse& response) {
        if (response.ok())
            scheduler().inBackground(
                *this, [bytes = response.body] { return Bitmap::decode(bytes, MAX_PICTURE_SIDE); }, show);
    });
}

} // namespace hd
