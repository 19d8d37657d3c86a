/*
 * Looks figures up in the `TYPES` table by name, index or colour.
 */
#include "game/data/FigureType.h"

#include <algorithm>

namespace hd {

std::optional<FigureType> FigureType::getFigureTypeByName(std::string_view name) {
    const auto* found = std::ranges::find(TYPES, name, &FigureType::name);
    return found == TYPES.end() ? std::nullopt : std::optional(*found);
}

std::optional<FigureType> FigureType::byOrder(int order) {
    return order >= 0 && order < COUNT ? std::optional(TYPES[order]) : std::nullopt;
}

// The result is dereferenced unchecked, so the colour's `num` must match one of the five figures'
// own.
FigureType FigureType::ownerOf(const FigureColor& color) {
    return *std::ranges::find(TYPES, color, &FigureType::defaultColor);
}

} // namespace hd
