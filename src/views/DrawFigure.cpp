/*
 * Builds shape images from lazily painted textures, looked up in a shared map by a key made of the
 * arguments.
 */
#include "views/DrawFigure.h"

#include "platform/display/Bitmap.h"

#include <fmt/format.h>

namespace hd {

// A painted texture costs nothing until it is drawn, which a touch area never is.
std::unique_ptr<Image> DrawFigure::cached(const std::string& key, Texture texture) {
    // For a key already present, try_emplace keeps the stored texture and the one passed in goes
    // unused.
    return std::make_unique<Image>(instance().cache_.try_emplace(key, std::move(texture)).first->second);
}

std::unique_ptr<Image> DrawFigure::getRectangle(double width, double height, double corner, Rgb color, bool freshCopy) {
    const int columns = static_cast<int>(width);
    const int rows = static_cast<int>(height);
    Texture texture =
        Texture::fromPainter(columns, rows, [=] { return Bitmap::roundedRectangle(columns, rows, corner / 2, color); });
    if (freshCopy)
        return std::make_unique<Image>(std::move(texture));
    // The key holds the uncut sizes: widths 10.2 and 10.7 make two entries, though both are
    // painted 10 pixels wide.
    return cached(fmt::format("rectangle_{}_{}_{}_{}", width, height, corner, color), std::move(texture));
}

std::unique_ptr<Image> DrawFigure::getCircle(double radius) {
    // A radius of 7.75 gives 15.5, cut to a side of 15, so the circle is painted from 7.5.
    const int side = static_cast<int>(2 * radius);
    return cached(fmt::format("circle_{}", radius),
                  Texture::fromPainter(side, side, [=] { return Bitmap::circle(side / 2.0, 0); }));
}

} // namespace hd
