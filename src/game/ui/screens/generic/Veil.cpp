#include "game/ui/screens/generic/Veil.h"

#include "game/ui/MainUI.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Image.h"

#include <numbers>

namespace hd {
namespace {

constexpr double SMALLEST_HOLE = 0.125; ///< of the shorter side; the largest is twice that
constexpr double SLOWEST = 0.0001;
constexpr double FASTEST = 0.001;

/// All that a hole of this side covers on its way round `center`, whose distance from its top left corner is the side.
Rect sweptBy(Point center, double side) {
    return {center.x - side, center.y - side, 3 * side, 3 * side};
}

/// Moves the circle up or to the right, whichever is shorter, until it passes over none of the areas.
std::optional<Point> clearOf(Point center, double side, std::span<const Rect> areas) {
    // Leaving one area may lead into another: each has its turn.
    for (int round = 0; round <= static_cast<int>(areas.size()); ++round) {
        const auto met =
            std::ranges::find_if(areas, [&](const Rect& area) { return area.intersects(sweptBy(center, side)); });
        if (met == areas.end())
            return center;
        const Rect swept = sweptBy(center, side);
        const double up = swept.bottom() - met->y, right = met->right() - swept.x;
        if (up <= right)
            center.y -= up;
        else
            center.x += right;
    }
    return std::nullopt;
}

} // namespace

Veil::Veil(double alpha) : background_(add<Quad>(0, 0, 0x000000)) {
    background_.setAlpha(alpha);
    scheduler().addEventListener(ENTER_FRAME, this, &Veil::moveHoles);
}

void Veil::drawHoles(int least, int most, std::span<const Rect> keepClear) {
    if (!paths_.empty()) {
        return;
    }
    const Size area = background_.bounds().size();
    for (auto left = std::lround(least + rng().next() * (most - least)); left > 0; --left) {
        const double side = std::min(area.width, area.height) * SMALLEST_HOLE * (1 + rng().next());
        const Point center{std::abs(rng().next() * area.width - side), std::abs(rng().next() * area.height - side)};
        Hole hole{.center = center,
                  .radius = side,
                  .speed = SLOWEST + rng().next() * (FASTEST - SLOWEST),
                  .initialAngle = rng().next() * 2 * std::numbers::pi,
                  .clockwise = rng().next() > 0.5};
        const std::optional<Point> clear = clearOf(center, side, keepClear);
        if (!clear)
            continue;
        hole.center = *clear;
        hole.image = &holes().add<Image>(MainUI::texture("hole"));
        hole.image->setSize(side, side);
        paths_.push_back(hole);
    }
    moveHoles();
}

void Veil::dropHoles() {
    paths_.clear();
    holes().removeChildren();
}

void Veil::moveHoles() {
    for (const Hole& hole : paths_) {
        const double angle = hole.initialAngle + static_cast<double>(scheduler().now().count()) * hole.speed;
        const Point turn =
            hole.clockwise ? Point{std::cos(angle), std::sin(angle)} : Point{std::sin(angle), std::cos(angle)};
        hole.image->setPosition(hole.center + turn * hole.radius);
    }
}

} // namespace hd
