#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hd {

/// One of the five colours that a figure can wear.
struct FigureColor {
    std::string_view name;
    /// 0xRRGGBB; artwork drawn in white is multiplied by it.
    std::uint32_t num;

    static const FigureColor RED, BLUE, GREEN, WHITE, GRAY;

    std::string toString() const { return "FigureColor " + std::string(name); }
    constexpr bool operator==(const FigureColor& other) const { return num == other.num; }
};

inline constexpr FigureColor FigureColor::RED{"red", 0xDB330D};
inline constexpr FigureColor FigureColor::BLUE{"blue", 0x4573B8};
inline constexpr FigureColor FigureColor::GREEN{"green", 0x45A12F};
inline constexpr FigureColor FigureColor::WHITE{"white", 0xFFFFFF};
inline constexpr FigureColor FigureColor::GRAY{"gray", 0xB4B4B4};

} // namespace hd
