/*
 * Makes bitmaps from WebP and PNG bytes, packed pictures or plain shapes, and tints, cuts and
 * saves them. Files go through read, which hands a part or a new size of a WebP straight to its
 * decoder; other files are decoded whole and then cut, and cannot be resized. Both decoders and
 * Pixel::of give premultiplied pixels. Rows follow one another without gaps, which the pitch given
 * to the libraries and the row-wise copies count on.
 */
#include "platform/display/Bitmap.h"

#include "platform/core/Files.h"
#include "platform/core/Handle.h"
#include "platform/display/PackedPicture.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <webp/decode.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <utility>

namespace hd {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Rounds to the nearest: 255 at 0.5 is 127.5 and gives 128. The clamp keeps the result within the
// channel.
std::uint8_t scaled(unsigned channel, double factor) {
    return static_cast<std::uint8_t>(std::lround(channel * std::clamp(factor, 0.0, 1.0)));
}

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

int pitchOf(const Bitmap& bitmap) {
    return bitmap.width() * static_cast<int>(sizeof(Pixel));
}

// The pictures outside the texture sets are WebP, and libwebp writes them premultiplied straight into the bitmap.
// It cuts out `part` first, and then shrinks or stretches it to `size`.
std::optional<Bitmap> decodeWebp(std::string_view bytes, int width, int height, const std::optional<SDL_Rect>& part,
                                 const std::optional<std::array<int, 2>>& size = {}) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return std::nullopt;
    // Width and height are overwritten along the way, so that the bitmap made below has the size
    // that comes out: that of the part, or the new size when both are given.
    if (part) {
        config.options.use_cropping = 1;
        config.options.crop_left = part->x;
        config.options.crop_top = part->y;
        config.options.crop_width = width = part->w;
        config.options.crop_height = height = part->h;
    }
    if (size) {
        config.options.use_scaling = 1;
        config.options.scaled_width = width = (*size)[0];
        config.options.scaled_height = height = (*size)[1];
    }
    Bitmap bitmap(width, height);
    config.output.colorspace = MODE_rgbA;
    // The decoder writes into the bitmap's own memory, with its byte size as the limit, so no
    // buffer of the decoder's has to be freed.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels().data()), pitchOf(bitmap),
                            bitmap.pixels().size_bytes()};
    if (WebPDecode(bytesOf(bytes), bytes.size(), &config) != VP8_STATUS_OK)
        return std::nullopt;
    return bitmap;
}

/// Width and height, from the header with which every PNG file begins.
std::optional<std::array<std::uint32_t, 2>> sidesOfPng(std::string_view bytes) {
    // Eight bytes of signature, four of length and four of chunk name come before the two sides,
    // so 24 bytes are needed.
    constexpr std::size_t SIZE_OFFSET = 16;
    std::array<std::uint32_t, 2> sides{};
    if (bytes.size() < SIZE_OFFSET + sizeof sides || !bytes.starts_with("\x89PNG") || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    std::memcpy(sides.data(), bytes.data() + SIZE_OFFSET, sizeof sides);
    return std::array{SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])};
}

/// The pixels that `part` touches, within a picture of that size.
SDL_Rect wholePixelsOf(const Rect& part, int width, int height) {
    // Rounds outwards: a part from 1.2 to 3.2 touches pixels 1, 2 and 3, so left is 1 and the
    // width 3. Holding the far edges to at least the near ones keeps the sides from going
    // negative.
    const int left = std::clamp(static_cast<int>(std::floor(part.x)), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(part.y)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(part.right())), left, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(part.bottom())), top, height);
    return {left, top, right - left, bottom - top};
}

Rect rectOf(const SDL_Rect& pixels) {
    return {static_cast<double>(pixels.x), static_cast<double>(pixels.y), static_cast<double>(pixels.w),
            static_cast<double>(pixels.h)};
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // Starting the PNG decoder is not safe on two threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    const Surface decoded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    // A PNG may hold a palette, greys or no alpha; after this, each pixel is four bytes with alpha
    // last.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    // SDL premultiplies ARGB only, but all that matters is that alpha comes last in memory.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels().data(), pitchOf(bitmap));
    return bitmap;
}

} // namespace

// Every channel is multiplied by alpha: 0xFF8000 at 0.5 becomes 128, 64, 0 and 128.
Pixel Pixel::of(Rgb color, double alpha) {
    return {scaled(color >> 16 & 0xFF, alpha), scaled(color >> 8 & 0xFF, alpha), scaled(color & 0xFF, alpha),
            scaled(0xFF, alpha)};
}

// Negative sides count as zero, which gives an empty bitmap.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(indexOf(0, height_), fill) {}

Bitmap Bitmap::load(const std::filesystem::path& file, std::optional<Rect> part) {
    return read(file, part, std::nullopt);
}

Bitmap Bitmap::loadShrunk(const std::filesystem::path& file, const Rect& part, Size size) {
    return read(file, part, size);
}

Bitmap Bitmap::read(const std::filesystem::path& file, std::optional<Rect> part, std::optional<Size> size) {
    const std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes)
        throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));
    int width = 0;
    int height = 0;
    std::optional<Bitmap> bitmap;
    const bool isWebp = WebPGetInfo(bytesOf(*bytes), bytes->size(), &width, &height) != 0;
    if (size) {
        const SDL_Rect kept = wholePixelsOf(*part, width, height);
        // An odd start cannot be mended by a cut afterwards, as is done below, because the pixels
        // have been scaled by then.
        if (!isWebp || (kept.x & 1) != 0 || (kept.y & 1) != 0)
            throw std::runtime_error(fmt::format("{} cannot be decoded at another size from there.", file.string()));
        bitmap = decodeWebp(*bytes, width, height, kept,
                            std::array{static_cast<int>(size->width), static_cast<int>(size->height)});
    } else if (part && isWebp) {
        const SDL_Rect kept = wholePixelsOf(*part, width, height);
        // The decoder begins a part on even coordinates only, so an odd one is cut from a part a pixel larger.
        const SDL_Rect even{kept.x & ~1, kept.y & ~1, kept.w + (kept.x & 1), kept.h + (kept.y & 1)};
        // For a part from 5 that is 10 wide, this decodes from 4, 11 wide, and the cut then drops
        // the first column. The far edge stays at 15, so the larger part does not leave the
        // picture.
        bitmap = decodeWebp(*bytes, width, height, even);
        if (bitmap && (even.x != kept.x || even.y != kept.y))
            bitmap = bitmap->cut(rectOf({kept.x - even.x, kept.y - even.y, kept.w, kept.h}));
    } else {
        bitmap = decode(*bytes, std::numeric_limits<int>::max());
        // Width and height are still zero for a PNG, so the part is measured against the decoded
        // bitmap.
        if (bitmap && part)
            bitmap = bitmap->cut(rectOf(wholePixelsOf(*part, bitmap->width(), bitmap->height())));
    }
    if (!bitmap)
        throw std::runtime_error(fmt::format("{} is not a picture.", file.string()));
    return std::move(*bitmap);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, int maxSide) {
    int width = 0;
    int height = 0;
    // The sides are read from the header first, so a picture over the limit is turned away before
    // memory is taken for its pixels. Too large and unknown both come back as nothing.
    if (WebPGetInfo(bytesOf(bytes), bytes.size(), &width, &height))
        return std::max(width, height) <= maxSide ? decodeWebp(bytes, width, height, std::nullopt) : std::nullopt;
    const auto sides = sidesOfPng(bytes);
    return sides && std::cmp_less_equal(std::max((*sides)[0], (*sides)[1]), maxSide) ? decodePng(bytes) : std::nullopt;
}

Size Bitmap::measure(const std::filesystem::path& file) {
    std::array<char, 64> header{};
    // A shorter file leaves zeros at the end. If these bytes do not tell the size, the whole
    // picture is decoded, which throws for a file that is none.
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    int width = 0;
    int height = 0;
    if (WebPGetInfo(bytesOf({header.data(), header.size()}), header.size(), &width, &height))
        return {static_cast<double>(width), static_cast<double>(height)};
    if (const auto sides = sidesOfPng({header.data(), header.size()}))
        return {static_cast<double>((*sides)[0]), static_cast<double>((*sides)[1])};
    return load(file).size();
}

Bitmap Bitmap::unpacked(const PackedPicture& picture) {
    Bitmap bitmap(picture.width(), picture.height());
    std::ranges::transform(picture.unpack(), bitmap.pixels_.begin(), [](const PackedPicture::Rgba& pixel) {
        return Pixel{pixel[0], pixel[1], pixel[2], pixel[3]};
    });
    return bitmap;
}

Bitmap Bitmap::roundedRectangle(int width, int height, double cornerRadius, Rgb color) {
    Bitmap bitmap(width, height, Pixel::of(color));
    // At most half the shorter side: 20 by 10 with a radius of 8 gets 5. Otherwise the clamps
    // below would have their lower bound above the upper.
    const double radius = std::min(cornerRadius, std::min(width, height) / 2.0);
    if (radius <= 0)
        return bitmap;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point centre{x + 0.5, y + 0.5};
            // The distance is taken to the rectangle that lies a radius inside the edges. With a
            // radius of 4, a centre 4.2 away is covered 4 + 0.5 - 4.2 = 0.3, which softens the
            // corner; beside a straight edge the distance is at most 3.5, so the cover is full.
            const Point nearestInside{std::clamp(centre.x, radius, width - radius),
                                      std::clamp(centre.y, radius, height - radius)};
            if (centre != nearestInside)
                bitmap.at(x, y) = Pixel::of(color, radius + 0.5 - (centre - nearestInside).length());
        }
    }
    return bitmap;
}

Bitmap Bitmap::circle(double radius, Rgb color) {
    // The side is cut to whole pixels: a radius of 2.7 gives 5, and the corners then shrink to
    // 2.5.
    const int side = static_cast<int>(2 * radius);
    return roundedRectangle(side, side, radius, color);
}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 0xFF; });
}

void Bitmap::multiply(double red, double green, double blue, double alpha) {
    for (Pixel& pixel : pixels_) {
        // Colours take alpha as well as their own factor, because they are stored premultiplied.
        pixel = {scaled(pixel.r, red * alpha), scaled(pixel.g, green * alpha), scaled(pixel.b, blue * alpha),
                 scaled(pixel.a, alpha)};
    }
}

void Bitmap::copy(const Bitmap& source, int x, int y) {
    // Checked before the first row, so a picture that does not fit changes nothing. Pixels are
    // replaced, not blended.
    if (x < 0 || y < 0 || x + source.width_ > width_ || y + source.height_ > height_)
        throw std::out_of_range("A picture does not fit where it is copied to.");
    for (int row = 0; row < source.height_; ++row)
        std::copy_n(source.pixels_.data() + source.indexOf(0, row), source.width_,
                    pixels_.data() + indexOf(x, y + row));
}

Bitmap Bitmap::cut(const Rect& area) const {
    if (area.x < 0 || area.y < 0 || area.right() > width_ || area.bottom() > height_)
        throw std::out_of_range("A part is cut from beyond a picture.");
    // Fractions are dropped here; read rounds to whole pixels before it cuts.
    Bitmap part(static_cast<int>(area.width), static_cast<int>(area.height));
    for (int row = 0; row < part.height_; ++row)
        std::copy_n(pixels_.data() + indexOf(static_cast<int>(area.x), static_cast<int>(area.y) + row), part.width_,
                    part.pixels_.data() + part.indexOf(0, row));
    return part;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, so they must outlive it; SDL asks for a writable
    // pointer, hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                                             pitchOf(*this), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace hd
