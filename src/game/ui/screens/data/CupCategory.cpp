/*
 * Translates an event's category through a small table of text keys. The match is exact, so
 * "Masters" is translated, while "masters" comes back unchanged.
 */
#include "game/ui/screens/data/CupCategory.h"

#include "platform/ui/ResourceManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hd {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CATEGORIES{
    {{"Open", "world_cup.open"},
     {"Classic", "world_cup.classic"},
     {"Masters", "world_cup.masters"},
     {"Grand Slam", "world_cup.grand_slam"}}};

} // namespace

std::string cupCategoryName(std::string_view category) {
    const auto* known = std::ranges::find(CATEGORIES, category, &std::pair<std::string_view, std::string_view>::first);
    return known != CATEGORIES.end() ? localize(known->second) : std::string(category);
}

} // namespace hd
