#pragma once

#include <cstddef>

namespace hd {

/// The four rooms of the castle in which the table can stand.
enum class Skin { Vault, Library, Hall, UpStair };

inline constexpr std::size_t SKIN_COUNT = 4;

} // namespace hd
