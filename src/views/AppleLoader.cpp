#include "views/AppleLoader.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"

#include <numbers>

namespace hd {

namespace {
constexpr double DOT_RADIUS = 8;
}

AppleLoader::AppleLoader(Rgb color, double radius, int dots, Milliseconds step) : turn_(*this, step) {
    const double stepAngle = 2 * std::numbers::pi / dots;
    const Texture disc = Texture::fromBitmap(Bitmap::circle(DOT_RADIUS, color));
    for (int i = 0; i < dots; ++i) {
        auto& dot = add<Image>(disc);
        dot.setPivot(DOT_RADIUS + radius / 20, DOT_RADIUS + radius / 6);
        dot.setAlpha(1.1 - 0.9 * i / (dots - 1));
        dot.setScale(1 - static_cast<double>(i) / dots);
        dot.setPosition(Point{std::sin(i * stepAngle), std::cos(i * stepAngle)} * (radius / 2));
        dot.setRotation(-i * stepAngle);
    }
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
