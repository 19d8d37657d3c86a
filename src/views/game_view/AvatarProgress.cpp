#include "views/game_view/AvatarProgress.h"

#include "game/data/Assets.h"
#include "game/ui/MainTheme.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Label.h"

namespace hd {
namespace {

// The fan, in radians from straight up. It reaches the top with a few cards, and its end with the full score.
constexpr double FAN_START = -1.5;
constexpr double FAN_END = 1.5;
constexpr double FULL_SCORE = 200;
/// From the origin to a card's top, in card heights.
constexpr double FAN_RADIUS = 2.5;

/// The share of a plate's width that is free for text.
constexpr double TEXT_SHARE = 0.78;
constexpr Rgb UNTINTED = 0xFFFFFF;

/// `anchor` is the share of the plate's height that lies above the origin.
Image& addPlate(Sprite& parent, std::string_view picture, double anchor) {
    auto& plate = parent.add<Image>(Assets::getReturnTexturFromAtlas(picture));
    plate.alignPivot(0.5, anchor);
    return plate;
}

Label& addLabel(Sprite& parent, const Image& plate, StyleNames style) {
    const Rect box = plate.bounds();
    auto& label = parent.add<Label>("", style);
    label.setOverflow(Overflow::Shrink);
    label.setSize(box.width * TEXT_SHARE, box.height);
    label.setPosition(-label.width() / 2, box.y);
    return label;
}

} // namespace

AvatarProgress::AvatarProgress(const std::string& playerName)
    : fan_(add<Sprite>()), pointsPlate_(addPlate(*this, Assets::AVATAR_POINTS, 1)),
      namePlate_(addPlate(*this, Assets::AVATAR_NAME, 0)),
      points_(addLabel(*this, pointsPlate_, MainTheme::LABEL_POINTS_ON_AVATAR)),
      name_(addLabel(*this, namePlate_, MainTheme::LABEL_AVATAR_NAME)) {
    fan_.setName("fan");
    fan_.setTouchable(false);
    points_.setName("points");
    setPlayerName(playerName);
    showPoints();
}

void AvatarProgress::setPlayerName(const std::string& name) {
    name_.setText(name);
}

void AvatarProgress::setCardCount(int count) {
    cardCount_ = count;
    showPoints();

    fan_.removeChildren();
    const Texture icon = Assets::getReturnTexturFromAtlas(Assets::SMALL_CARD);
    const double span = -FAN_START + FAN_END * count / FULL_SCORE;
    for (int index = 0; index < count; ++index) {
        auto& card = fan_.add<Image>(icon);
        card.alignPivot(0.5, FAN_RADIUS);
        card.setRotation(FAN_START + index * span / count);
    }
}

void AvatarProgress::setBonus(int bonus) {
    bonus_ = bonus;
    showPoints();
}

// A plate stays readable from the first card on: no cards yet is a score of 0, not an empty plate.
void AvatarProgress::showPoints() {
    points_.setText(std::to_string(cardCount_ + bonus_));
}

void AvatarProgress::animateScores(Seconds duration, Rgb tint, double scale) {
    pointsPlate_.setColor(tint);
    juggler().removeTweens(*this);
    juggler()
        .tween(*this, duration / 2)
        .to(Prop::scale, scale)
        .ease(Ease::In)
        .chain(duration / 2)
        .to(Prop::scale, 1)
        .ease(Ease::Out)
        .then([this] { pointsPlate_.setColor(UNTINTED); });
}

} // namespace hd
