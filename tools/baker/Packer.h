#pragma once

#include "baker/Bitmap.h"

#include <vector>

namespace hd::baker {

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Box> places; ///< In the order of the boxes that were given.
};

/// Arranges boxes of the given sizes, `gap` apart, on the smallest sheet it can find. Throws when none will do.
Packing pack(const std::vector<Box>& boxes, int gap, int longestSide);

} // namespace hd::baker
