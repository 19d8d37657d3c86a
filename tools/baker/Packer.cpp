/*
 * Places boxes on a sheet without overlap and looks for the smallest area. pack() tries many sheet
 * widths in two box orders, packInto() fills one such sheet greedily, and FreeSpace keeps track of
 * where the next box can go. The positions of the boxes passed in are ignored; only their sizes
 * count.
 */
#include "baker/Packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

namespace hd::baker {

namespace {

/// The widths of sheet that are tried lie this far apart.
constexpr int WIDTH_STEP = 8;

bool overlap(Box a, Box b) {
    // Right and bottom lie just outside a box, so boxes that merely touch do not overlap: one
    // ending at x = 10 and one starting there are apart.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(Box outer, Box inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// What is left of a sheet, as the largest free rectangles; they overlap each other.
class FreeSpace {
public:
    explicit FreeSpace(Box sheet) : free_{sheet} {}

    /// Takes the topmost place of the size, and of several such the leftmost.
    std::optional<Box> take(int width, int height) {
        std::optional<Box> best;
        for (const Box& space : free_)
            if (space.width >= width && space.height >= height &&
                (!best || std::tie(space.y, space.x) < std::tie(best->y, best->x)))
                best = Box{space.x, space.y, width, height};
        if (best)
            cutOut(*best);
        return best;
    }

private:
    // Replaces each free rectangle that the box touches by up to four strips beside, above and
    // below it, at full length. Taking 30 by 20 from the corner of a free 100 by 100 leaves 70 by
    // 100 on the right and 100 by 80 below, which share a 70 by 80 corner.
    void cutOut(Box used) {
        std::vector<Box> pieces;
        for (const Box& space : free_)
            if (overlap(space, used))
                pieces.insert(pieces.end(), {{space.x, space.y, used.x - space.x, space.height},
                                             {used.right(), space.y, space.right() - used.right(), space.height},
                                             {space.x, space.y, space.width, used.y - space.y},
                                             {space.x, used.bottom(), space.width, space.bottom() - used.bottom()}});
        // Has to precede the loop below: the strips lie inside the old rectangles and would be
        // dropped as already contained.
        std::erase_if(free_, [&](Box space) { return overlap(space, used); });
        for (const Box& piece : pieces) {
            if (piece.width <= 0 || piece.height <= 0 ||
                std::ranges::any_of(free_, [&](Box space) { return contains(space, piece); }))
                continue;
            // Together with the test above, this keeps any free rectangle from lying inside
            // another. Of two equal strips the second is skipped.
            std::erase_if(free_, [&](Box space) { return contains(piece, space); });
            free_.push_back(piece);
        }
    }

    std::vector<Box> free_;
};

std::optional<Packing> packInto(Box sheet, const std::vector<Box>& boxes, const std::vector<std::size_t>& order,
                                int gap) {
    // Each box takes a gap to its right and below; at the sheet's edge that gap hangs over.
    FreeSpace space({0, 0, sheet.width + gap, sheet.height + gap});
    // Starts as a copy of the boxes, so places keep the index of their box whatever the order of
    // placing.
    Packing packing{.places = boxes};
    for (const std::size_t index : order) {
        Box& box = packing.places[index];
        const auto place = space.take(box.width + gap, box.height + gap);
        if (!place)
            return std::nullopt;
        box.x = place->x;
        box.y = place->y;
        // Measured without the gap. On a sheet 100 wide with a gap of 2, two boxes of 49 lie at 0
        // and 51 and end exactly at 100.
        packing.width = std::max(packing.width, box.right());
        packing.height = std::max(packing.height, box.bottom());
    }
    return packing;
}

} // namespace

Packing pack(const std::vector<Box>& boxes, int gap, int longestSide) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);

    std::optional<Packing> best;
    for (const auto side : {&Box::height, &Box::width}) {
        // The second round sorts the order left by the first, so boxes of equal width stay sorted
        // by falling height.
        std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return boxes[index].*side; });
        // A side of 2048 gives the widths 2048, 2040 and so on down to 8: 256 attempts for each
        // order. The height may reach the full side each time, and the extent actually used is
        // what gets compared.
        for (int width = longestSide; width > 0; width -= WIDTH_STEP) {
            auto packing = packInto({0, 0, width, longestSide}, boxes, order, gap);
            // The comparison is strict, so among equal areas the earliest attempt stays, which
            // within one order is the widest sheet.
            if (packing && (!best || packing->width * packing->height < best->width * best->height))
                best = std::move(packing);
        }
    }
    if (!best)
        throw std::runtime_error(fmt::format("the pictures do not fit into {0} by {0} pixels", longestSide));
    return *best;
}

} // namespace hd::baker
