/*
 * Supplies the pixel work of baking: trimming, cropping, halving, converting alpha and pasting.
 * Apart from paste(), which writes into its own bitmap, these operations leave the object as it is
 * and return a new result. Where a step needs a neighbour beyond the border, nearest() repeats the
 * edge pixel.
 */
#include "baker/Bitmap.h"

#include <algorithm>
#include <bit>

namespace hd::baker {

static_assert(std::endian::native == std::endian::little);

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

Box Bitmap::visibleBox() const {
    // The limits start inside out, so the first visible pixel sets them all, and right stays -1 if
    // there is none.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y).alpha > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows are visited from the top down, so the latest hit is the lowest and needs no
                // comparison.
                bottom = y;
            }
    // A wholly transparent picture yields one pixel, since an empty box would leave nothing to
    // crop or pack.
    if (right < 0)
        return {0, 0, 1, 1};
    // The box keeps a margin of one pixel where there is room. Visible columns 3 to 5 of 10 give
    // left 2 and width min(7, 10) - 2 = 5.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width_) - left, std::min(bottom + 2, height_) - top};
}

Bitmap Bitmap::cropped(Box box) const {
    Bitmap part(box.width, box.height);
    // The box must lie inside the bitmap, as whole rows are copied without clamping.
    for (int y = 0; y < box.height; ++y)
        std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    return part;
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up, so a width of 5 gives 3, and the last column is averaged with a repeat
    // of itself.
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y)
        for (int x = 0; x < half.width_; ++x) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t((at(2 * x, 2 * y).*channel + nearest(2 * x + 1, 2 * y).*channel +
                                     nearest(2 * x, 2 * y + 1).*channel + nearest(2 * x + 1, 2 * y + 1).*channel + 2) /
                                    4);
            };
            half.at(x, y) = {mean(&Pixel::blue), mean(&Pixel::green), mean(&Pixel::red), mean(&Pixel::alpha)};
        }
    return half;
}

Bitmap Bitmap::straightened() const {
    Bitmap straight(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // A transparent pixel takes its colour from the most opaque neighbour but keeps alpha
            // 0, so later filtering does not draw a dark fringe into visible edges.
            const Pixel& donor = at(x, y).alpha > 0 ? at(x, y) : strongestAround(x, y);
            // Without a visible neighbour there is no colour to recover, and the division below
            // would be by zero.
            if (donor.alpha == 0)
                continue;
            // This undoes the multiplication by alpha: 100 at alpha 128 becomes (25500 + 64) / 128
            // = 199. The cap catches a value greater than its alpha, which would not fit a byte.
            const auto full = [&](int value) {
                return std::uint8_t(std::min(255, (value * 255 + donor.alpha / 2) / donor.alpha));
            };
            straight.at(x, y) = {full(donor.blue), full(donor.green), full(donor.red), at(x, y).alpha};
        }
    return straight;
}

Bitmap Bitmap::premultiplied() const {
    Bitmap multiplied = *this;
    for (Pixel& pixel : multiplied.pixels_)
        for (std::uint8_t* channel : {&pixel.blue, &pixel.green, &pixel.red})
            *channel = std::uint8_t((*channel * pixel.alpha + 127) / 255);
    return multiplied;
}

// Overwrites pixels without blending and clips at the borders. The extrusion repeats the source's
// edge around it: a source 4 wide at left 10 with extrusion 2 fills columns 8 to 15.
void Bitmap::paste(const Bitmap& source, int left, int top, int extrusion) {
    const int right = std::min(left + source.width_ + extrusion, width_);
    const int bottom = std::min(top + source.height_ + extrusion, height_);
    for (int y = std::max(top - extrusion, 0); y < bottom; ++y)
        for (int x = std::max(left - extrusion, 0); x < right; ++x)
            at(x, y) = source.nearest(x - left, y - top);
}

const Pixel& Bitmap::nearest(int x, int y) const {
    return at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

const Pixel& Bitmap::strongestAround(int x, int y) const {
    // Only a greater alpha replaces the current choice, so among equals the first one found wins.
    const Pixel* strongest = &at(x, y);
    for (int row = y - 1; row <= y + 1; ++row)
        for (int column = x - 1; column <= x + 1; ++column)
            if (const Pixel& pixel = nearest(column, row); pixel.alpha > strongest->alpha)
                strongest = &pixel;
    return *strongest;
}

} // namespace hd::baker
