#include "views/AppleLoader.h"

#include "platform/display/Image.h"

#include <numbers>

namespace hd {

namespace {
constexpr double DOT_RADIUS = 8;
/// Of the bead's picture, the disc's share of its width; the rest is its halo.
constexpr double DISC_SHARE = 2.0 / 3;
/// In the spinner's units, as a bead is 16 across.
constexpr double GHOST_HEIGHT = 56;
} // namespace

AppleLoader::AppleLoader(const Texture& bead, const Texture& ghost, Rgb color, double radius, int dots,
                         Milliseconds step)
    : turn_(*this, step) {
    const double stepAngle = 2 * std::numbers::pi / dots;
    const double size = 2 * DOT_RADIUS / (DISC_SHARE * bead.width());
    const Point middle{bead.width() / 2, bead.height() / 2};
    // Where the first bead's disc would be, from the bead's own offset.
    const Point head = Point{0, radius / 2} - Point{radius / 20, radius / 6};
    for (int i = 1; i < dots; ++i) {
        auto& dot = add<Image>(bead);
        dot.setColor(color);
        dot.setPivot(middle + Point{radius / 20, radius / 6} / size);
        dot.setAlpha(1.1 - 0.9 * i / (dots - 1));
        dot.setScale(size * (1 - static_cast<double>(i) / dots));
        dot.setPosition(Point{std::sin(i * stepAngle), std::cos(i * stepAngle)} * (radius / 2));
        dot.setRotation(-i * stepAngle);
    }
    auto& leader = add<Image>(ghost);
    leader.setName("ghost");
    leader.setPivot({ghost.width() / 2, ghost.height() / 2});
    leader.setScale(GHOST_HEIGHT / ghost.height());
    leader.setPosition(head);
    turn_.onTick([this, stepAngle] { setRotation(rotation() + stepAngle); });
}

void AppleLoader::playLoading() {
    setVisible(true);
    turn_.restart();
}

void AppleLoader::stopLoading() {
    setVisible(false);
    turn_.stop();
}

} // namespace hd
