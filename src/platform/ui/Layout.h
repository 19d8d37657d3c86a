#pragma once

#include "platform/display/Geometry.h"

#include <limits>
#include <span>
#include <vector>

namespace hd {

/// A length that nothing limits.
inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

/// Inner margins.
struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Insets all(double margin) { return {margin, margin, margin, margin}; }

    constexpr Size around(Size inner) const { return {inner.width + left + right, inner.height + top + bottom}; }
    constexpr Rect within(Size outer) const {
        return {left, top, std::max(0.0, outer.width - left - right), std::max(0.0, outer.height - top - bottom)};
    }
    constexpr Insets operator*(double factor) const {
        return {top * factor, right * factor, bottom * factor, left * factor};
    }
    bool operator==(const Insets&) const = default;
};

/// Start is left or top. Justify stretches the items of a column to its width, or those of a row to its height.
enum class Align { Start, Center, End, Justify };

/// How a group places its children.
struct Layout {
    /// Free leaves the children where they are put. Tiled fills rows of equal cells, from the left and the top.
    enum class Kind { Free, Vertical, Horizontal, Tiled };

    Kind kind = Kind::Free;
    double gap = 0;
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;
    Insets padding{};
    /// The most tiles in a row; 0 for as many as fit.
    int columns = 0;

    static constexpr Layout vertical(double gap = 0, Align across = Align::Center, Align down = Align::Start) {
        return {Kind::Vertical, gap, across, down};
    }
    static constexpr Layout horizontal(double gap = 0, Align across = Align::Start, Align down = Align::Center) {
        return {Kind::Horizontal, gap, across, down};
    }
    static constexpr Layout tiled(double gap = 0, int columns = 0) {
        return {Kind::Tiled, gap, Align::Center, Align::Center, {}, columns};
    }
    constexpr Layout withPadding(Insets insets) const {
        Layout padded = *this;
        padded.padding = insets;
        return padded;
    }

    /// The size that the items need, padding included, when no more than `width` is to be had.
    Size measure(std::span<const Size> items, double width) const;
    /// The top left corner of each item in a box of this size. What is too large for the box begins at its start.
    std::vector<Point> place(std::span<const Size> items, Size box) const;

    bool operator==(const Layout&) const = default;
};

/// The places of any number of items of one size, worked out without visiting them.
class Grid {
public:
    Grid(const Layout& layout, Size cell, int count, Size box);

    /// Padding included.
    Size contentSize() const;
    Rect cellAt(int index) const;
    /// The first item that reaches into `area`, and the one after the last.
    std::pair<int, int> itemsIn(const Rect& area) const;

private:
    Layout layout_;
    Size cell_;
    int count_;
    Rect inner_;
    int columns_;
    int rows_;
};

} // namespace hd
