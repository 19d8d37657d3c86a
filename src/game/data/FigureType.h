#pragma once

#include "game/data/FigureColor.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hd {

/// One of the five figures on the table. Its name is also the key of its sound and its pictures.
struct FigureType {
    /// The place in `TYPES`, which cards, table slots and online card lists all use.
    int order;
    std::string_view name;
    FigureColor defaultColor;

    static constexpr int COUNT = 5;
    static const FigureType GHOST, BOTTLE, CHAIR, BOOK, MOUSE;
    static const std::array<FigureType, COUNT> TYPES;

    static std::optional<FigureType> getFigureTypeByName(std::string_view name);
    /// Nothing for an index outside the five.
    static std::optional<FigureType> byOrder(int order);
    /// The figure whose own colour this is.
    static FigureType ownerOf(const FigureColor& color);

    std::string toString() const { return "FigureType " + std::string(name); }
    constexpr bool operator==(const FigureType& other) const { return order == other.order; }
};

inline constexpr FigureType FigureType::GHOST{0, "ghost", FigureColor::WHITE};
inline constexpr FigureType FigureType::BOTTLE{1, "bottle", FigureColor::GREEN};
inline constexpr FigureType FigureType::CHAIR{2, "chair", FigureColor::RED};
inline constexpr FigureType FigureType::BOOK{3, "book", FigureColor::BLUE};
inline constexpr FigureType FigureType::MOUSE{4, "mouse", FigureColor::GRAY};
inline constexpr std::array<FigureType, FigureType::COUNT> FigureType::TYPES{GHOST, BOTTLE, CHAIR, BOOK, MOUSE};

} // namespace hd
