#pragma once

#include <string>
#include <string_view>

namespace hd {

/// An event's category as the player reads it: the server names the categories in English, and one that the game does
/// not know stays as the server wrote it.
std::string cupCategoryName(std::string_view category);

} // namespace hd
