#pragma once

#include "platform/display/Geometry.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace hd {

/// One pixel. Its colour is already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel of(Rgb color, double alpha = 1);

    constexpr Rgb rgb() const { return static_cast<Rgb>(r << 16 | g << 8 | b); }
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, row by row from the top. It may be used on any thread.
class PackedPicture;

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a WebP or PNG file; throws std::runtime_error when it cannot. With `part`, in pixels, only the pixels
    /// that lie in it are kept, and a WebP file is decoded no further than it needs.
    static Bitmap load(const std::filesystem::path& file, std::optional<Rect> part = {});
    /// The same for the pixels of a WebP file that lie in `part`, decoded straight at `size`, which is cheaper than
    /// decoding them at their own size; `part` must begin on even coordinates, where the decoder begins a part.
    static Bitmap loadShrunk(const std::filesystem::path& file, const Rect& part, Size size);
    /// The same for bytes from outside: nothing when they are no such picture, or a side is longer than `maxSide`.
    static std::optional<Bitmap> decode(std::string_view bytes, int maxSide);
    /// The size that load() would give, found without decoding where the format allows.
    static Size measure(const std::filesystem::path& file);
    /// The pixels of a picture packed for the GPU.
    static Bitmap unpacked(const PackedPicture& picture);

    /// Filled shapes with smooth edges on a transparent ground.
    static Bitmap roundedRectangle(int width, int height, double cornerRadius, Rgb color);
    static Bitmap circle(double radius, Rgb color);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    bool opaque() const;

    /// Multiplies each channel by a factor between 0 and 1.
    void multiply(double red, double green, double blue, double alpha);
    /// Replaces the pixels under `source`, put with its top left corner at (x, y). It must fit.
    void copy(const Bitmap& source, int x, int y);
    /// The pixels that lie in `area`, which must lie within the picture.
    Bitmap cut(const Rect& area) const;

    void savePng(const std::filesystem::path& file) const;

private:
    static Bitmap read(const std::filesystem::path& file, std::optional<Rect> part, std::optional<Size> size);

    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace hd
