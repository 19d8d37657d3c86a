/*
 * Places a rank, a picture, a name and a score side by side in a row. Rank, picture and score have
 * widths that do not depend on the data, so they line up from row to row, and the name takes what
 * is left between picture and score. Texts that are too long for their cell shrink.
 */
#include "game/ui/renderers/FacebookFriendsLeaderboardItemRenderer.h"

#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/data/FriendsRanking.h"

namespace hd {

namespace {

constexpr double PADDING = 15;        ///< design units
constexpr double PICTURE_SIDE = 0.08; ///< of the longer side of the stage
constexpr std::string_view MUMMY = "avatar_picture4";
constexpr StyleNames STYLE = MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED;

} // namespace

FacebookFriendsLeaderboardItemRenderer::FacebookFriendsLeaderboardItemRenderer()
    : padding_(PADDING * baseScale()), pictureSide_(std::round(PICTURE_SIDE * GameSettings::getBiggerSide())),
      rank_(add<Label>("", STYLE)), picture_(add<Image>()), name_(add<Label>("", STYLE)),
      score_(add<Label>("", STYLE)) {
    setHighlight(MainTheme::defaultBgTexture());
    for (Label* cell : {&rank_, &name_, &score_})
        cell->setOverflow(Overflow::Shrink);
    // Wide enough for five digits here and four below; longer numbers shrink.
    rank_.setWidth(Label::sizeOf("10000", STYLE).width);
    score_.setWidth(Label::sizeOf("3000", STYLE).width);
    picture_.setName("picture");
}

void FacebookFriendsLeaderboardItemRenderer::setData(const FriendRank& data, const Texture& picture) {
    rank_.setText(std::to_string(data.rank));
    name_.setText(data.name);
    score_.setText(std::to_string(data.score));
    picture_.setTexture(picture ? picture : MainUI::faceTexture(MUMMY));
    // Set after each change of texture, so that pictures of any size fill the same square.
    picture_.setSize(pictureSide_, pictureSide_);
}

Size FacebookFriendsLeaderboardItemRenderer::measure() {
    // A sample stands in for the name, whose own width is set only in draw; a long name thus does
    // not widen the row.
    const double cells = rank_.width() + pictureSide_ + Label::sizeOf("PlayerName", STYLE).width + score_.width();
    return {cells + 5 * padding_, pictureSide_ + 2 * padding_};
}

void FacebookFriendsLeaderboardItemRenderer::draw() {
    rank_.setX(padding_);
    picture_.setPosition(rank_.width() + 2 * padding_, padding_);
    score_.setX(size().width - padding_ - score_.width());
    // The name comes after its neighbours, since both its ends depend on them. With a width of
    // 500, padding 10, rank 60, picture 80 and score 50, the picture starts at 80 and the score at
    // 440, so the name runs from 170 for 260.
    name_.setX(picture_.x() + pictureSide_ + padding_);
    name_.setWidth(score_.x() - padding_ - name_.x());
    for (Label* cell : {&rank_, &name_, &score_})
        cell->setY((size().height - cell->height()) / 2);
}

} // namespace hd
