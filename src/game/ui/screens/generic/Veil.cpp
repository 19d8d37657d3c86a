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
/// Where much lies beneath that could be pressed, a hole has this many places to try before it is left out.
constexpr int PLACES_TRIED = 8;
/// What lies beneath may still be arriving or moving as a menu opens, as the table does under the black cover.
constexpr Milliseconds CHECK_INTERVAL{1000};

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

void Veil::drawHoles(int least, int most, KeepClear keepClear) {
    if (!paths_.empty()) {
        return;
    }
    keepClear_ = std::move(keepClear);
    lastCheck_ = scheduler().now();
    const std::vector<Rect> areas = keepClear_ ? keepClear_() : std::vector<Rect>{};
    for (auto left = std::lround(least + rng().next() * (most - least)); left > 0; --left) {
        const Size area = background_.bounds().size();
        Hole hole{.radius = std::min(area.width, area.height) * SMALLEST_HOLE * (1 + rng().next()),
                  .speed = SLOWEST + rng().next() * (FASTEST - SLOWEST),
                  .initialAngle = rng().next() * 2 * std::numbers::pi,
                  .clockwise = rng().next() > 0.5};
        if (!place(hole, areas))
            continue;
        hole.image = &holes().add<Image>(MainUI::texture("hole"));
        hole.image->setSize(hole.radius, hole.radius);
        paths_.push_back(hole);
    }
    moveHoles();
}

bool Veil::place(Hole& hole, std::span<const Rect> keepClear) const {
    const Size area = background_.bounds().size();
    const double side = hole.radius;
    for (int tries = PLACES_TRIED; tries > 0; --tries) {
        const Point center{std::abs(rng().next() * area.width - side), std::abs(rng().next() * area.height - side)};
        if (const std::optional<Point> clear = clearOf(center, side, keepClear)) {
            hole.center = *clear;
            return true;
        }
    }
    return false;
}

void Veil::dropHoles() {
    paths_.clear();
    holes().removeChildren();
}

void Veil::keepHolesClear() {
    const std::vector<Rect> areas = keepClear_();
    std::erase_if(paths_, [&](Hole& hole) {
        const Rect swept = sweptBy(hole.center, hole.radius);
        if (std::ranges::none_of(areas, [&](const Rect& area) { return area.intersects(swept); }) || place(hole, areas))
            return false;
        hole.image->removeFromParent();
        return true;
    });
}

std::vector<Rect> Veil::holePaths() const {
    std::vector<Rect> paths;
    for (const Hole& hole : paths_)
        paths.push_back(sweptBy(hole.center, hole.radius));
    return paths;
}

void Veil::moveHoles() {
    if (keepClear_ && !paths_.empty() && scheduler().now() - lastCheck_ >= CHECK_INTERVAL) {
        lastCheck_ = scheduler().now();
        keepHolesClear();
    }
    for (const Hole& hole : paths_) {
        const double angle = hole.initialAngle + static_cast<double>(scheduler().now().count()) * hole.speed;
        const Point turn =
            hole.clockwise ? Point{std::cos(angle), std::sin(angle)} : Point{std::sin(angle), std::cos(angle)};
        hole.image->setPosition(hole.center + turn * hole.radius);
    }
}

} // namespace hd
