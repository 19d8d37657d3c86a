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

} // namespace

Veil::Veil(double alpha) : background_(add<Quad>(0, 0, 0x000000)) {
    background_.setAlpha(alpha);
    scheduler().addEventListener(ENTER_FRAME, this, &Veil::moveHoles);
}

void Veil::drawHoles(int least, int most) {
    if (!paths_.empty()) {
        return;
    }
    const Size area = background_.bounds().size();
    for (auto left = std::lround(least + rng().next() * (most - least)); left > 0; --left) {
        const double side = std::min(area.width, area.height) * SMALLEST_HOLE * (1 + rng().next());
        auto& image = holes().add<Image>(MainUI::texture("hole"));
        image.setSize(side, side);
        paths_.push_back(
            {.image = &image,
             .center = {std::abs(rng().next() * area.width - side), std::abs(rng().next() * area.height - side)},
             .radius = side,
             .speed = SLOWEST + rng().next() * (FASTEST - SLOWEST),
             .initialAngle = rng().next() * 2 * std::numbers::pi,
             .clockwise = rng().next() > 0.5});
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
