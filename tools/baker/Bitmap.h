#pragma once

#include <cstdint>
#include <vector>

namespace hd::baker {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

/// One pixel, laid out as cairo and libwebp both expect it on a little-endian machine.
struct Pixel {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;
};

/// A picture in memory, with premultiplied alpha until it is `straightened`.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Box bounds() const { return {0, 0, width_, height_}; }
    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    int stride() const { return width_ * int(sizeof(Pixel)); }

    /// The box around everything visible, with one clear pixel to spare so that edges stay soft when turned.
    Box visibleBox() const;
    Bitmap cropped(Box box) const;
    /// Half the size, rounded up.
    Bitmap halved() const;
    /// With straight alpha. Clear pixels take the colour of visible neighbours, so that no dark fringe is filtered in.
    Bitmap straightened() const;
    /// With premultiplied alpha again, after straightened().
    Bitmap premultiplied() const;

    /// Copies a picture in and repeats its edge pixels `extrusion` times outwards, as far as there is room.
    void paste(const Bitmap& source, int left, int top, int extrusion);

private:
    const Pixel& nearest(int x, int y) const;
    const Pixel& strongestAround(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace hd::baker
