#include "platform/ui/Callout.h"

#include "platform/display/Stage.h"
#include "platform/ui/Theme.h"

namespace hd {

Callout::Callout(DisplayObject& origin, Direction direction) : origin_(origin), direction_(direction) {
    const CalloutStyle style = Theme::instance().callout();
    setName("callout");
    setLayout(Layout::vertical(0, Align::Center, Align::Center).withPadding(style.padding));
    setBackground(style.skin);
    setTouchable(false);
    stageMargin_ = style.stageMargin;
    Stage::instance().addEventListener(Stage::VALIDATE, this, &Callout::follow);
    Stage::instance().addEventListener(TOUCH, this, &Callout::onStageTouch);
}

void Callout::close() {
    if (isAlive() && !std::exchange(closed_, true)) {
        dispatchEvent(CLOSE);
        removeFromParent();
    }
}

void Callout::follow() {
    if (!origin_) {
        close();
        return;
    }
    if (!onStage() || !origin_->onStage()) {
        return;
    }
    const Rect origin = origin_->globalBounds();
    const Rect free = Insets::all(stageMargin_).within(Stage::instance().stageSize());
    const Point wanted = cornerBeside(origin, direction_ == Direction::Any ? roomiestSide(origin, free) : direction_);
    setPosition(parent()->globalToLocal({std::max(std::min(wanted.x, free.right() - width()), free.x),
                                         std::max(std::min(wanted.y, free.bottom() - height()), free.y)}));
    placed_ = true;
}

void Callout::onStageTouch(const Touch& touch) {
    if (closeOnTouch_ && placed_ && touch.phase == TouchPhase::Began) {
        close();
    }
}

Point Callout::cornerBeside(const Rect& origin, Direction side) const {
    const Point centred = origin.center() - Point{width(), height()} / 2;
    switch (side) {
    case Direction::Up:
        return {centred.x, origin.y - height()};
    case Direction::Left:
        return {origin.x - width(), centred.y};
    case Direction::Right:
        return {origin.right(), centred.y};
    case Direction::TopRight:
        return {Stage::instance().stageWidth(), 0};
    default:
        return {centred.x, origin.bottom()};
    }
}

Callout::Direction Callout::roomiestSide(const Rect& origin, const Rect& free) const {
    // All sides with room to spare count the same, so the first of them wins.
    const std::array<std::pair<Direction, double>, 4> spare{
        {{Direction::Down, free.bottom() - origin.bottom() - height()},
         {Direction::Up, origin.y - free.y - height()},
         {Direction::Right, free.right() - origin.right() - width()},
         {Direction::Left, origin.x - free.x - width()}}};
    return std::ranges::max(spare, {}, [](const auto& side) { return std::min(side.second, 0.0); }).first;
}

} // namespace hd
