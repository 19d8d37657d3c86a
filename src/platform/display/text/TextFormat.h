#pragma once

#include "platform/display/Geometry.h"

#include <string>

namespace hd {

enum class TextAlign { Left, Center, Right };

/// How a text is set.
struct TextFormat {
    /// A family of Fonts; without one any face serves.
    std::string font{};
    /// The height of the em square, in points.
    double size = 16;
    Rgb color = 0xFFFFFF;
    bool bold = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

} // namespace hd
