/*
 * Does plane geometry in doubles for display code, with points, sizes, upright rectangles and
 * affine matrices as plain values that share no state. Rectangles are held as a corner and a size;
 * their tests and combinations work on the edges derived from these, and an overlap that does not
 * exist comes out as an empty rectangle, not as an error. Matrices map points and rectangles, are
 * chained in the order in which they apply, and are undone by their inverse.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace hd {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// A place or an offset; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// An upright rectangle.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    // The edges are not put in order: a right edge below the left one gives a negative width,
    // which empty() counts as empty.
    static constexpr Rect between(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// Clockwise from the top left.
    constexpr std::array<Point, 4> corners() const {
        return {{{x, y}, {right(), y}, {right(), bottom()}, {x, bottom()}}};
    }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border between two neighbours lies in just one of them.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    // Shared edges count as inside here, so a rectangle contains itself.
    constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
    }
    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }

    constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        // Holding right and bottom at left and top or beyond keeps the size from going negative: 0
        // to 10 with 20 to 30 gives left 20, right max(20, 10) = 20 and width 0.
        return between(left, top, std::max(left, std::min(right(), other.right())),
                       std::max(top, std::min(bottom(), other.bottom())));
    }
    // Empty rectangles are not skipped; a default one still stretches the result to the origin.
    constexpr Rect united(const Rect& other) const {
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }

    bool operator==(const Rect&) const = default;
};

/// An affine transformation: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright rectangle around the transformed one.
    constexpr Rect apply(const Rect& rect) const {
        const Point origin = apply(rect.topLeft());
        // The two sides become vectors, and negative parts move the corner. A quarter turn (a 0, b
        // 1, c -1, d 0) of 10 by 20 at the origin gives across (0, 10) and down (-20, 0), hence x
        // -20, y 0, 20 wide and 10 high.
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        const auto extent = [](double u, double v) { return std::max(u, -u) + std::max(v, -v); };
        return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), extent(across.x, down.x),
                extent(across.y, down.y)};
    }

    /// This transformation followed by `next`.
    constexpr Matrix then(const Matrix& next) const {
        // The order matters: scaling by 2 and then moving by 3 takes 1 to 5, the reverse takes it
        // to 8.
        const Point origin = next.apply(Point{tx, ty});
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                origin.x,
                origin.y};
    }

    constexpr double determinant() const { return a * d - b * c; }

    /// What has been squashed flat has no inverse; everything then maps to the origin.
    constexpr Matrix inverted() const {
        const double det = determinant();
        if (det == 0) {
            return scaling(0, 0);
        }
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

} // namespace hd
