/*
 * Places a note beside another display object and moves it along. The constructor hooks two stage
 * events: at every VALIDATE follow() works out the place anew, and a touch may close the note.
 * follow() picks a side, or with things to keep clear of compares twelve places, and fits the
 * result into the stage less its margin. Rectangles are compared in global coordinates and
 * converted to the parent's only when the position is set.
 */
#include "platform/ui/Callout.h"

#include "platform/display/Stage.h"
#include "platform/ui/Theme.h"

#include <array>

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
    // closed_ goes up before the event is raised, so a listener that calls close() again does
    // nothing. Listeners run while the callout is still in its parent.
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
    // Off the stage there is nothing to measure against, so it waits for a later VALIDATE with
    // placed_ unchanged.
    if (!onStage() || !origin_->onStage()) {
        return;
    }
    const Rect origin = origin_->globalBounds();
    const Rect free = Insets::all(stageMargin_).within(Stage::instance().stageSize());
    // Without objects in keepClear_ the roomiest side is used, and ratherClear_ alone has no
    // effect.
    const bool keepsClear = direction_ == Direction::Any && !keepClear_.empty();
    const Direction side = direction_ == Direction::Any ? roomiestSide(origin, free) : direction_;
    setPosition(
        parent()->globalToLocal(keepsClear ? clearestPlace(origin, free) : within(cornerBeside(origin, side), free)));
    placed_ = true;
}

Point Callout::within(Point wanted, const Rect& free) const {
    // The far edge is applied first and the near edge last, so a note too large for the free part
    // lines up with its left or top. With x free from 10 to 310, a note 100 wide that wants 250
    // goes to 210; one 400 wide goes to 10.
    return {std::max(std::min(wanted.x, free.right() - width()), free.x),
            std::max(std::min(wanted.y, free.bottom() - height()), free.y)};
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
        // This corner lies a full width too far right and ignores the margin; within() then pulls
        // the note into the free part.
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
    // Room is capped at 0, so only shortages are compared. Spare room of -20 below, 40 above, 200
    // right and 5 left becomes -20, 0, 0, 0, and above wins as the first 0. If every side is
    // short, the least short one wins.
    return std::ranges::max(spare, {}, [](const auto& side) { return std::min(side.second, 0.0); }).first;
}

// Beside each side it may stand centred on the origin or flush with either of its ends.
Point Callout::clearestPlace(const Rect& origin, const Rect& free) const {
    const auto shown = [](const std::vector<Weak<DisplayObject>>& objects) {
        std::vector<Rect> bounds;
        for (const Weak<DisplayObject>& object : objects) {
            if (object && object->onStage() && object->visible())
                bounds.push_back(object->globalBounds());
        }
        return bounds;
    };
    std::vector<Rect> kept = shown(keepClear_);
    // The origin counts too, since within() can push the note back over it.
    kept.push_back(origin);
    const std::vector<Rect> rather = shown(ratherClear_);
    const auto area = [](const Rect& placed, const std::vector<Rect>& all) {
        double sum = 0;
        for (const Rect& each : all) {
            const Rect overlap = placed.intersection(each);
            sum += overlap.empty() ? 0 : overlap.width * overlap.height;
        }
        return sum;
    };

    std::optional<std::pair<std::pair<double, double>, Point>> best;
    for (const Direction side : {Direction::Down, Direction::Up, Direction::Right, Direction::Left}) {
        const Point centred = cornerBeside(origin, side);
        const bool beside = side == Direction::Left || side == Direction::Right;
        // Left and right of the origin the three places differ in y, above and below it in x.
        const std::array<Point, 3> wanted =
            beside ? std::array{centred, Point{centred.x, origin.y}, Point{centred.x, origin.bottom() - height()}}
                   : std::array{centred, Point{origin.x, centred.y}, Point{origin.right() - width(), centred.y}};
        for (const Point& each : wanted) {
            // The place is moved into the free part before its cost is taken, so the cost is that
            // of where the note would really stand.
            const Point corner = within(each, free);
            const Rect placed{corner.x, corner.y, width(), height()};
            const std::pair cost{area(placed, kept), area(placed, rather)};
            // Pairs compare by their first part, so `rather` only settles ties: a cost of (0, 500)
            // beats (10, 0). Equal costs keep the earlier place, which favours below, and centred
            // over flush.
            if (!best || cost < best->first)
                best.emplace(cost, corner);
        }
    }
    // The first place tried always fills best, so it holds a value here.
    return best->second;
}

} // namespace hd
