/*
 * Fills a dial by turning two masks about its centre, each half the dial's width: the right half
 * is uncovered first, then the left. No progress is stored, so values may come in any order.
 */
#include "views/game_view/TimerAnimation.h"

#include "game/data/Assets.h"
#include "game/data/CardPosition.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "views/game_view/GameTimerView.h"

namespace hd {

namespace {
constexpr double MAX_MASK_ROTATION = 3.14;
}

TimerAnimation::TimerAnimation()
    : leftMask_(addHalf(Assets::GAME_TIMER_LEFT, Side::Left)),
      rightMask_(addHalf(Assets::GAME_TIMER_RIGHT, Side::Right)) {
    // The member initialisers have already added the halves, so index 0 puts the background
    // beneath them.
    auto background = std::make_unique<Image>(Assets::getReturnTexturFromAtlas(Assets::GAME_TIMER_FON));
    CardPosition::setInCentr(addChildAt(std::move(background), 0));
}

DisplayObject& TimerAnimation::addHalf(std::string_view picture, Side side) {
    auto& half = add<Sprite>();
    auto& image = half.add<Image>(Assets::getReturnTexturFromAtlas(picture));
    CardPosition::setInCentr(image);

    // Hinged on the centre, and at first over the other half of the dial.
    auto& mask = half.setMask(std::make_unique<Quad>(image.width() / 2, image.height()));
    // The left half's mask starts right of the hinge, where the left picture shows nothing; half a
    // turn brings it over the picture.
    mask.setPivot(side == Side::Left ? 0 : image.width() / 2, image.height() / 2);
    return mask;
}

void TimerAnimation::setTimerAnimatio(double value) {
    // At three quarters of `FULL` the angle is 4.71: the right mask stops at 3.14 and the left
    // gets 1.57, half of its picture.
    const double angle = 2 * MAX_MASK_ROTATION * value / GameTimerView::FULL;
    rightMask_.setRotation(std::clamp(angle, 0.0, MAX_MASK_ROTATION));
    leftMask_.setRotation(std::clamp(angle - MAX_MASK_ROTATION, 0.0, MAX_MASK_ROTATION));
}

} // namespace hd
