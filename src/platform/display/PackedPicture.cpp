/*
 * Packs RGBA pixels into the 4 by 4 blocks of BC1 (opaque) or BC3 (with alpha), or keeps them
 * plain, and stores them in a KTX file with a single image. Packing pads the picture, fits two end
 * values and an index per pixel in each block, and appends the bits lowest byte first; unpacking
 * rebuilds the same palettes from those bits. Parsing and reading share one check of the header,
 * so they agree on which layouts they accept. On construction the blocks of a translucent picture
 * are sorted into clear, opaque and mixed, from which the rectangles worth drawing and those that
 * hide what is below are joined.
 */
#include "platform/display/PackedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

namespace hd {
namespace {

using Rgba = PackedPicture::Rgba;
using Format = PackedPicture::Format;
constexpr int BLOCK = PackedPicture::BLOCK;
constexpr int TEXELS = BLOCK * BLOCK;
using Block = std::array<Rgba, TEXELS>;

constexpr unsigned GL_COMPRESSED_RGB_S3TC_DXT1 = 0x83F0;
constexpr unsigned GL_COMPRESSED_RGBA_S3TC_DXT5 = 0x83F3;
constexpr unsigned GL_RGB = 0x1907;
constexpr unsigned GL_RGBA = 0x1908;
constexpr unsigned GL_RGBA8 = 0x8058;
constexpr unsigned GL_UNSIGNED_BYTE = 0x1401;

constexpr std::string_view KTX_IDENTIFIER{"\xABKTX 11\xBB\r\n\x1A\n", 12};
// What the byte order word reads as when the file stores its lowest byte first, as readWord()
// expects. A file in the other order reads as 0x01020304 and is refused.
constexpr std::uint32_t SAME_BYTE_ORDER = 0x04030201;
/// The header's fields after the identifier, in their order in the file.
enum Field {
    ByteOrder,
    GlType,
    GlTypeSize,
    GlFormat,
    GlInternalFormat,
    GlBaseInternalFormat,
    PixelWidth,
    PixelHeight,
    PixelDepth,
    ArrayElements,
    Faces,
    MipmapLevels,
    KeyValueBytes,
    // Counts the fields above, 13 of them, as long as it stays last: 12 bytes of identifier and 13
    // words of 4 make a header of 64.
    FIELDS
};
static_assert(KTX_IDENTIFIER.size() + FIELDS * 4 == PackedPicture::HEADER_BYTES);

// For packed formats: 8 bytes of colours, preceded by 8 of alphas when translucent. Plain has no
// blocks, so callers must sort it out first.
std::size_t blockBytesOf(Format format) {
    return format == Format::Opaque ? 8 : 16;
}

// Packed sides must be multiples of the block's, as the division drops any rest. An opaque picture
// of 256 by 128 has 64 * 32 blocks of 8 bytes, 16384 in all; plain, it takes 131072.
std::size_t bytesOf(int width, int height, Format format) {
    if (format == Format::Plain)
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Rgba);
    return static_cast<std::size_t>(width / BLOCK) * static_cast<std::size_t>(height / BLOCK) * blockBytesOf(format);
}

// The default is right for Plain only because headerOf() has already refused every other internal
// format.
Format formatOf(std::uint32_t internalFormat) {
    switch (internalFormat) {
    case GL_COMPRESSED_RGB_S3TC_DXT1:
        return Format::Opaque;
    case GL_COMPRESSED_RGBA_S3TC_DXT5:
        return Format::Translucent;
    default:
        return Format::Plain;
    }
}

// Goes from the highest byte down, so the result does not depend on the machine's own byte order.
// The cast to an unsigned byte matters: a negative char would otherwise spread its sign over the
// whole word.
std::uint32_t readWord(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (int byte = 3; byte >= 0; --byte)
        word = word << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
    return word;
}

void appendWord(std::string& bytes, std::uint32_t word, int length = 4) {
    for (int byte = 0; byte < length; ++byte)
        bytes += static_cast<char>(word >> (8 * byte) & 0xFF);
}

// Accepts just the headers that the rest of the code can handle: a flat picture with one face, one
// level and one of three formats. The caller may pass the header alone, since nothing beyond it is
// read.
std::optional<std::array<std::uint32_t, FIELDS>> headerOf(std::string_view file) {
    if (file.size() < PackedPicture::HEADER_BYTES || !file.starts_with(KTX_IDENTIFIER))
        return std::nullopt;
    std::array<std::uint32_t, FIELDS> fields{};
    for (int field = 0; field < FIELDS; ++field)
        fields[field] = readWord(file, KTX_IDENTIFIER.size() + 4 * field);
    const bool blocks = fields[GlType] == 0 && fields[GlFormat] == 0 &&
                        (fields[GlInternalFormat] == GL_COMPRESSED_RGB_S3TC_DXT1 ||
                         fields[GlInternalFormat] == GL_COMPRESSED_RGBA_S3TC_DXT5);
    const bool plain = fields[GlType] == GL_UNSIGNED_BYTE && fields[GlTypeSize] == 1 && fields[GlFormat] == GL_RGBA &&
                       fields[GlInternalFormat] == GL_RGBA8;
    // Packed data has no partial blocks, so its sides must be whole multiples of a block; plain
    // pictures may have any side up to the limit.
    const auto sideIsFine = [&](std::uint32_t side) {
        return side > 0 && side <= PackedPicture::MAX_SIDE && (plain || side % BLOCK == 0);
    };
    const bool fine = fields[ByteOrder] == SAME_BYTE_ORDER && (blocks || plain) && sideIsFine(fields[PixelWidth]) &&
                      sideIsFine(fields[PixelHeight]) && fields[PixelDepth] == 0 && fields[ArrayElements] == 0 &&
                      fields[Faces] == 1 && fields[MipmapLevels] == 1;
    return fine ? std::optional(fields) : std::nullopt;
}

/// Where a file's data lies, by its header.
struct Layout {
    int width = 0;
    int height = 0;
    Format format = Format::Plain;
    std::size_t sizeAt = 0; ///< of the word that gives the size of the data, which follows
    std::size_t bytes = 0;
};

// Works from the header alone, so callers must still check that the file is long enough and that
// its size word agrees. Key and value data is skipped unread: without any, the size word is at
// byte 64 and the pixels begin at 68.
std::optional<Layout> layoutOf(std::string_view file) {
    const auto header = headerOf(file);
    if (!header || (*header)[KeyValueBytes] % 4 != 0)
        return std::nullopt;
    const int width = static_cast<int>((*header)[PixelWidth]);
    const int height = static_cast<int>((*header)[PixelHeight]);
    const Format format = formatOf((*header)[GlInternalFormat]);
    return Layout{width, height, format, PackedPicture::HEADER_BYTES + (*header)[KeyValueBytes],
                  bytesOf(width, height, format)};
}

// Colours are worked on as floating-point triples of 0 to 255.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;

    Colour operator+(const Colour& other) const { return {r + other.r, g + other.g, b + other.b}; }
    Colour operator-(const Colour& other) const { return {r - other.r, g - other.g, b - other.b}; }
    Colour operator*(float factor) const { return {r * factor, g * factor, b * factor}; }
    float dot(const Colour& other) const { return r * other.r + g * other.g + b * other.b; }
};

Colour colourOf(const Rgba& pixel) {
    return {static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2])};
}

// Rounds each channel to the nearest of its 32 or 64 levels: a red of 128 gives 128 * 31 / 255 =
// 15.56, so 16. The clamp is needed because ends computed by least squares or along the axis can
// fall outside 0 to 255.
std::uint16_t to565(const Colour& colour) {
    const auto quantised = [](float channel, int levels) {
        return static_cast<std::uint16_t>(std::lround(std::clamp(channel, 0.0f, 255.0f) * levels / 255));
    };
    return static_cast<std::uint16_t>(quantised(colour.r, 31) << 11 | quantised(colour.g, 63) << 5 |
                                      quantised(colour.b, 31));
}

// Repeating the top bits in the low ones stretches the range fully, so that 31 becomes 255 and not
// 248. A red of 16 becomes 128 | 4 = 132.
Rgba from565(std::uint16_t colour) {
    const int red = colour >> 11;
    const int green = colour >> 5 & 0x3F;
    const int blue = colour & 0x1F;
    return {static_cast<std::uint8_t>(red << 3 | red >> 2), static_cast<std::uint8_t>(green << 2 | green >> 4),
            static_cast<std::uint8_t>(blue << 3 | blue >> 2), 0xFF};
}

/// The four colours that a block's two colours stand for. Three, and black, when the first is not the greater one and
/// the block may use the third mode (BC1 only).
std::array<Rgba, 4> paletteOf(std::uint16_t first, std::uint16_t second, bool threeColourMode) {
    const Rgba a = from565(first);
    const Rgba b = from565(second);
    // Adding half the divisor rounds to the nearest: between 255 and 0, two thirds is (510 + 1) /
    // 3 = 170 and one third is (255 + 1) / 3 = 85.
    const auto mix = [&](int ofA, int ofB, int parts) {
        Rgba mixed{0, 0, 0, 0xFF};
        for (int channel = 0; channel < 3; ++channel)
            mixed[channel] = static_cast<std::uint8_t>((ofA * a[channel] + ofB * b[channel] + parts / 2) / parts);
        return mixed;
    };
    if (threeColourMode && first <= second)
        return {a, b, mix(1, 1, 2), Rgba{0, 0, 0, 0xFF}};
    return {a, b, mix(2, 1, 3), mix(1, 2, 3)};
}

// The squared distance, which is enough for comparing and is what least squares minimises. Alpha
// is left out, as it is fitted separately.
float distance(const Rgba& pixel, const Rgba& other) {
    float sum = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const float difference = static_cast<float>(pixel[channel]) - static_cast<float>(other[channel]);
        sum += difference * difference;
    }
    return sum;
}

struct ColourFit {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    // In the palette's order: 0 is the first colour, 1 the second, 2 two thirds of the first and 3
    // one third of it.
    std::array<std::uint8_t, TEXELS> indices{};
    float error = std::numeric_limits<float>::infinity();
};

/// Quantises two end colours and picks the nearest of the four for each pixel.
ColourFit fitTo(const Block& block, const Colour& one, const Colour& other) {
    ColourFit fit{.first = to565(one), .second = to565(other), .error = 0};
    // With the greater first, all four colours are there in either format.
    if (fit.first < fit.second)
        std::swap(fit.first, fit.second);
    const std::array<Rgba, 4> palette = paletteOf(fit.first, fit.second, false);
    // Equal ends would mean three colours and black in BC1; the first alone is right in either format.
    const int choices = fit.first == fit.second ? 1 : 4;
    for (int texel = 0; texel < TEXELS; ++texel) {
        float nearest = std::numeric_limits<float>::infinity();
        for (int index = 0; index < choices; ++index)
            if (const float error = distance(block[texel], palette[index]); error < nearest) {
                nearest = error;
                fit.indices[texel] = static_cast<std::uint8_t>(index);
            }
        fit.error += nearest;
    }
    return fit;
}

/// The end colours that fit the chosen indices best, by least squares; nothing when the indices cannot tell them.
std::optional<std::array<Colour, 2>> refinedEnds(const Block& block, const ColourFit& fit) {
    // How much of the first colour each index stands for, in the order of paletteOf(); the rest is
    // the second colour. The two tables must change together.
    constexpr std::array<float, 4> SHARE_OF_FIRST{1, 0, 2.0f / 3, 1.0f / 3};
    // Each pixel should equal a * A + b * B for the unknown ends A and B. Summed over the block,
    // this gives two equations, aa * A + ab * B = towardsA and ab * A + bb * B = towardsB. With
    // eight pixels on each end, aa and bb are 8 and ab is 0, so each end becomes the mean of its
    // own pixels.
    float aa = 0, ab = 0, bb = 0;
    Colour towardsA, towardsB;
    for (int texel = 0; texel < TEXELS; ++texel) {
        const float a = SHARE_OF_FIRST[fit.indices[texel]];
        const float b = 1 - a;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        towardsA = towardsA + colourOf(block[texel]) * a;
        towardsB = towardsB + colourOf(block[texel]) * b;
    }
    const float determinant = aa * bb - ab * ab;
    // When all pixels share one index the determinant is 0 but for rounding, and the equations
    // have no single solution. Two different indices give at least 15 / 9, since their shares
    // differ by a third or more in 15 pairs or more, so the limit does not turn away a usable
    // block.
    if (std::abs(determinant) < 1e-3f)
        return std::nullopt;
    return std::array{(towardsA * bb - towardsB * ab) * (1 / determinant),
                      (towardsB * aa - towardsA * ab) * (1 / determinant)};
}

/// The main direction in which the block's colours spread, by power iteration on their covariance.
Colour mainAxisOf(const Block& block, const Colour& mean) {
    // The sums are not divided by the number of pixels, because only their direction is used.
    std::array<float, 6> covariance{}; // rr, rg, rb, gg, gb, bb
    Colour low{255, 255, 255}, high;
    for (const Rgba& pixel : block) {
        const Colour offset = colourOf(pixel) - mean;
        covariance[0] += offset.r * offset.r;
        covariance[1] += offset.r * offset.g;
        covariance[2] += offset.r * offset.b;
        covariance[3] += offset.g * offset.g;
        covariance[4] += offset.g * offset.b;
        covariance[5] += offset.b * offset.b;
        const Colour colour = colourOf(pixel);
        low = {std::min(low.r, colour.r), std::min(low.g, colour.g), std::min(low.b, colour.b)};
        high = {std::max(high.r, colour.r), std::max(high.g, colour.g), std::max(high.b, colour.b)};
    }
    // The diagonal of the colours' bounding box is a first guess, which the steps below turn
    // towards the widest spread.
    Colour axis = high - low;
    for (int step = 0; step < 8; ++step) {
        const Colour next{covariance[0] * axis.r + covariance[1] * axis.g + covariance[2] * axis.b,
                          covariance[1] * axis.r + covariance[3] * axis.g + covariance[4] * axis.b,
                          covariance[2] * axis.r + covariance[4] * axis.g + covariance[5] * axis.b};
        const float length = std::sqrt(next.dot(next));
        // Leaves the axis as it was rather than divide by next to nothing. A block of one colour
        // ends here in the first step.
        if (length < 1e-6f)
            break;
        axis = next * (1 / length);
    }
    const float length = std::sqrt(axis.dot(axis));
    // Without any spread the grey direction serves, at unit length since 0.577 is about 1 /
    // sqrt(3). Each pixel then lies at the mean, so the choice makes no difference to the ends.
    return length < 1e-6f ? Colour{0.577f, 0.577f, 0.577f} : axis * (1 / length);
}

/// In premultiplied colours an error costs the same on every pixel: a clear pixel that comes out coloured adds that
/// colour to what lies below it, which is the error that it is.
ColourFit fitColours(const Block& block) {
    Colour mean;
    for (const Rgba& pixel : block)
        mean = mean + colourOf(pixel) * (1.0f / TEXELS);
    const Colour axis = mainAxisOf(block, mean);
    // Starting from 0 is right because positions are measured from the mean, which lies between
    // the extremes.
    float lowest = 0, highest = 0;
    for (const Rgba& pixel : block) {
        const float along = (colourOf(pixel) - mean).dot(axis);
        lowest = std::min(lowest, along);
        highest = std::max(highest, along);
    }

    // The first try puts the ends where the outermost pixels fall on the axis; mixed colours
    // between them may still fit better with other ends.
    ColourFit best = fitTo(block, mean + axis * highest, mean + axis * lowest);
    // New ends change the nearest indices, and new indices change the best ends, so the two are
    // refined in turn. Each round must lower the error, which makes the loop finish: there are
    // finitely many quantised ends. The last try may be worse and is then dropped in favour of the
    // best.
    for (ColourFit fit = best; const auto ends = refinedEnds(block, fit);) {
        fit = fitTo(block, (*ends)[0], (*ends)[1]);
        if (fit.error >= best.error)
            break;
        best = fit;
    }
    return best;
}

// Writes 8 bytes: two colours of 2 bytes, then 16 indices of 2 bits with the top left pixel in the
// lowest bits.
void appendColours(std::string& bytes, const ColourFit& fit) {
    appendWord(bytes, fit.first, 2);
    appendWord(bytes, fit.second, 2);
    std::uint32_t indices = 0;
    for (int texel = 0; texel < TEXELS; ++texel)
        indices |= static_cast<std::uint32_t>(fit.indices[texel]) << (2 * texel);
    appendWord(bytes, indices);
}

/// The eight alphas that a block's two stand for.
std::array<int, 8> alphaPaletteOf(int first, int second) {
    std::array<int, 8> palette{first, second};
    // The order of the ends chooses the mode, so swapping them changes what the indices mean. Ends
    // 255 and 0 give six steps between, the first (6 * 255 + 3) / 7 = 219. Ends 100 and 200 give
    // 120, 140, 160 and 180, then 0 and 255. Equal ends take the second mode.
    if (first > second) {
        for (int step = 1; step < 7; ++step)
            palette[1 + step] = ((7 - step) * first + step * second + 3) / 7;
    } else {
        for (int step = 1; step < 5; ++step)
            palette[1 + step] = ((5 - step) * first + step * second + 2) / 5;
        palette[6] = 0;
        palette[7] = 0xFF;
    }
    return palette;
}

struct AlphaFit {
    int first = 0;
    int second = 0;
    std::array<std::uint8_t, TEXELS> indices{};
    int error = std::numeric_limits<int>::max();
};

// Squared errors add up to at most 16 * 255 * 255 = 1040400, well within an int.
AlphaFit fitAlphaTo(const Block& block, int first, int second) {
    AlphaFit fit{.first = first, .second = second, .error = 0};
    const std::array<int, 8> palette = alphaPaletteOf(first, second);
    for (int texel = 0; texel < TEXELS; ++texel) {
        int nearest = std::numeric_limits<int>::max();
        for (int index = 0; index < 8; ++index)
            if (const int error = std::abs(block[texel][3] - palette[index]); error < nearest) {
                nearest = error;
                fit.indices[texel] = static_cast<std::uint8_t>(index);
            }
        fit.error += nearest * nearest;
    }
    return fit;
}

AlphaFit fitAlpha(const Block& block) {
    int lowest = 0xFF, highest = 0, lowestBetween = 0xFF, highestBetween = 0;
    for (const Rgba& pixel : block) {
        lowest = std::min<int>(lowest, pixel[3]);
        highest = std::max<int>(highest, pixel[3]);
        // Exact 0 and 255 come free in the six-step mode, so they are kept from widening the range
        // of the soft alphas.
        if (pixel[3] != 0 && pixel[3] != 0xFF) {
            lowestBetween = std::min<int>(lowestBetween, pixel[3]);
            highestBetween = std::max<int>(highestBetween, pixel[3]);
        }
    }
    // Eight steps between the extremes, or six between the soft alphas beside exact 0 and 255.
    const AlphaFit spread = fitAlphaTo(block, highest, lowest);
    // Without soft alphas lowestBetween is still 255 and highestBetween 0; the minimum makes both
    // ends 0, a valid pair in the six-step mode. Otherwise the lower end goes first, as that mode
    // requires.
    const AlphaFit soft = fitAlphaTo(block, std::min(lowestBetween, highestBetween), highestBetween);
    // On a tie the spread wins. An entirely clear block thus gets ends 0 and 0 with index 0
    // throughout, and an entirely opaque one 255 and 255, which the block tests below recognise.
    return spread.error <= soft.error ? spread : soft;
}

// Writes 8 bytes: the two ends, then 16 indices of 3 bits, 48 bits in all, as 6 bytes from the
// lowest.
void appendAlpha(std::string& bytes, const AlphaFit& fit) {
    bytes += static_cast<char>(fit.first);
    bytes += static_cast<char>(fit.second);
    std::uint64_t indices = 0;
    for (int texel = 0; texel < TEXELS; ++texel)
        indices |= static_cast<std::uint64_t>(fit.indices[texel]) << (3 * texel);
    for (int byte = 0; byte < 6; ++byte)
        bytes += static_cast<char>(indices >> (8 * byte) & 0xFF);
}

// The counterpart of the loops that append: the byte at `at` becomes the lowest. Up to 8 bytes fit
// the result.
std::uint64_t readBits(std::string_view bytes, std::size_t at, int length) {
    std::uint64_t bits = 0;
    for (int byte = length - 1; byte >= 0; --byte)
        bits = bits << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
    return bits;
}

// Overwrites whole pixels, with an alpha of 255 from the palette, so alphas must be unpacked after
// the colours.
void unpackColours(std::string_view bytes, std::size_t at, bool threeColourMode, Block& block) {
    const auto first = static_cast<std::uint16_t>(readBits(bytes, at, 2));
    const auto second = static_cast<std::uint16_t>(readBits(bytes, at + 2, 2));
    const std::uint64_t indices = readBits(bytes, at + 4, 4);
    const std::array<Rgba, 4> palette = paletteOf(first, second, threeColourMode);
    for (int texel = 0; texel < TEXELS; ++texel)
        block[texel] = palette[indices >> (2 * texel) & 3];
}

void unpackAlpha(std::string_view bytes, std::size_t at, Block& block) {
    const std::array<int, 8> palette =
        alphaPaletteOf(static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]));
    const std::uint64_t indices = readBits(bytes, at + 2, 6);
    for (int texel = 0; texel < TEXELS; ++texel)
        block[texel][3] = static_cast<std::uint8_t>(palette[indices >> (3 * texel) & 7]);
}

/// Whether a block of colour and alpha unpacks to clear pixels alone. Most are told apart by their first bytes.
bool isClearBlock(std::string_view bytes, std::size_t at) {
    const bool clearEnds = bytes[at] == 0 && bytes[at + 1] == 0;
    // Colours must be black as well, since a clear premultiplied pixel with colour still adds
    // light. With both ends black their mixes are black too, so the colour indices need no look.
    // Clear blocks written with other ends are passed over and count as mixed.
    const bool blackEnds = readBits(bytes, at + 8, 4) == 0;
    if (!clearEnds || !blackEnds)
        return false;
    // Both ends clear mean six alphas between them, then 0 and 255: no pixel may take the last.
    const std::uint64_t indices = readBits(bytes, at + 2, 6);
    for (int texel = 0; texel < TEXELS; ++texel)
        if ((indices >> (3 * texel) & 7) == 7)
            return false;
    return true;
}

/// Whether every pixel of a block of colour and alpha unpacks fully opaque. Only an alpha that the block gives as such
/// counts, never one between its ends, which a GPU may round otherwise.
bool isOpaqueBlock(std::string_view bytes, std::size_t at) {
    const int first = static_cast<std::uint8_t>(bytes[at]);
    const int second = static_cast<std::uint8_t>(bytes[at + 1]);
    const std::uint64_t indices = readBits(bytes, at + 2, 6);
    // Eight steps from a first end above the second: only the first can be full.
    if (first > second)
        return first == 0xFF && indices == 0;
    // Six steps, with clear and full beside them: between two full ends, all but the clear one are full.
    constexpr std::uint64_t LOWEST_BITS = 0x249249249249;
    if (first == 0xFF) {
        // Finds any index 6, binary 110, in all 16 pixels at once: the shifts bring each index's
        // upper bits down onto its lowest, and the mask drops what strayed in from neighbours. The
        // second end is 255 here too, as it is not below the first.
        const std::uint64_t clear = (indices >> 2) & (indices >> 1) & ~indices & LOWEST_BITS;
        return clear == 0;
    }
    // A set with one bit for each index that gives 255: bit 7, and bit 1 if the second end is
    // full. With 0x82 the indices 1 and 7 pass, while index 3, a mix, does not.
    const unsigned full = 0x80U | (second == 0xFF ? 2U : 0U);
    for (int texel = 0; texel < TEXELS; ++texel)
        if ((full >> (indices >> (3 * texel) & 7) & 1) == 0)
            return false;
    return true;
}

/// The squares of SQUARE_BLOCKS blocks, `columns` blocks to a row, for which `takes` holds, joined into as few
/// rectangles of pixels as their runs make.
std::vector<PackedPicture::Area> joinSquares(int columns, int rows,
                                             const std::function<bool(int squareColumn, int squareRow)>& takes) {
    constexpr int SQUARE = PackedPicture::SQUARE_BLOCKS;
    const int width = columns * BLOCK;
    const int height = rows * BLOCK;
    std::vector<PackedPicture::Area> parts;
    // The parts that the last row of squares ended, by their first and last square: a run below takes them further.
    std::map<std::pair<int, int>, std::size_t> open;
    for (int row = 0; row * SQUARE < rows; ++row) {
        const int top = row * SQUARE * BLOCK;
        // The last squares may reach past the picture, so their parts are cut at its edge.
        const int bottom = std::min(height, top + SQUARE * BLOCK);
        std::map<std::pair<int, int>, std::size_t> next;
        for (int column = 0; column * SQUARE < columns;) {
            int end = column;
            // Extends a run of accepted squares to the right; `end` is one past its last square,
            // so squares 2 to 4 give the pair (2, 5).
            while (end * SQUARE < columns && takes(end, row))
                ++end;
            if (end == column) {
                ++column;
                continue;
            }
            // Only a run with the same first and last square grows the part above it. Below (2,
            // 5), a run (2, 5) makes that part taller, but (2, 4) starts a new one, which keeps
            // the parts rectangular and free of overlap.
            if (const auto above = open.find({column, end}); above != open.end()) {
                parts[above->second].height = bottom - parts[above->second].y;
                next.insert(*above);
            } else {
                const int left = column * SQUARE * BLOCK;
                next.emplace(std::pair(column, end), parts.size());
                parts.push_back({left, top, std::min(width, end * SQUARE * BLOCK) - left, bottom - top});
            }
            column = end;
        }
        // Runs that found no match in this row drop out here, so a part cannot be resumed across a
        // gap.
        open = std::move(next);
    }
    return parts;
}

/// How many blocks are marked within any rectangle of them, from the counts above and to the left of each.
class MarkedBlocks {
public:
    /// `marked` tells it of each block by its index, row by row.
    template <typename Marked>
    MarkedBlocks(int columns, int rows, Marked marked)
        : columns_(columns), rows_(rows), sums_(static_cast<std::size_t>(columns + 1) * (rows + 1)) {
        // The first row and column of sums stay 0, which spares the lookups a special case at the
        // edges. Each sum is the one above plus the marks so far in this row: for rows 1 0 and 1 1
        // the last is 1 + 2 = 3.
        for (int row = 0; row < rows; ++row)
            for (int column = 0, inRow = 0; column < columns; ++column) {
                inRow += marked(static_cast<std::size_t>(row) * columns + column) ? 1 : 0;
                sum(column + 1, row + 1) = sum(column + 1, row) + inRow;
            }
    }

    /// Whether a block of a square, or one beside it, is marked; a block beyond the picture counts as marked when
    /// `beyond` holds.
    bool nearSquare(int squareColumn, int squareRow, bool beyond) const {
        constexpr int SQUARE = PackedPicture::SQUARE_BLOCKS;
        // The window is the square with a margin of one block on every side; right and bottom are
        // one past its last block.
        const int left = squareColumn * SQUARE - 1;
        const int top = squareRow * SQUARE - 1;
        const int right = left + SQUARE + 2;
        const int bottom = top + SQUARE + 2;
        if (beyond && (left < 0 || top < 0 || right > columns_ || bottom > rows_))
            return true;
        // Sums exist only within the picture, so the window is cut to it before the lookup.
        const int l = std::max(0, left), t = std::max(0, top);
        const int r = std::min(columns_, right), b = std::min(rows_, bottom);
        // Takes the strips to the left and above away from the whole and adds back their common
        // corner, which was taken away twice. The cost is four lookups, whatever the size of the
        // square.
        return sum(r, b) - sum(l, b) - sum(r, t) + sum(l, t) > 0;
    }

private:
    int& sum(int column, int row) { return sums_[static_cast<std::size_t>(row) * (columns_ + 1) + column]; }
    int sum(int column, int row) const { return sums_[static_cast<std::size_t>(row) * (columns_ + 1) + column]; }

    int columns_;
    int rows_;
    std::vector<int> sums_; ///< of the blocks above and to the left of each corner
};

} // namespace

PackedPicture::PackedPicture(int width, int height, Format format, std::string data)
    : width_(width), height_(height), format_(format), data_(std::move(data)) {
    const int columns = width_ / BLOCK;
    const int rows = height_ / BLOCK;
    if (format_ == Format::Opaque)
        opaqueParts_ = {{0, 0, width_, height_}};
    // Empty unless the picture is translucent, so an opaque picture keeps its single part from
    // above and a plain one gets no parts here.
    const std::vector<BlockKind> kinds = blockKinds();
    if (std::ranges::find(kinds, BlockKind::Clear) != kinds.end()) {
        // A square is left out only if it and the blocks around it are all clear, so what shows
        // keeps a margin of a block where the picture has room.
        const MarkedBlocks showing(columns, rows, [&](std::size_t block) { return kinds[block] != BlockKind::Clear; });
        shownParts_ =
            joinSquares(columns, rows, [&](int column, int row) { return showing.nearSquare(column, row, false); });
    }
    if (std::ranges::find(kinds, BlockKind::Opaque) != kinds.end()) {
        // The opposite caution applies here: one block that is not wholly opaque, in the square or
        // beside it, disqualifies the square, and so does the picture's edge.
        const MarkedBlocks through(columns, rows, [&](std::size_t block) { return kinds[block] != BlockKind::Opaque; });
        opaqueParts_ =
            joinSquares(columns, rows, [&](int column, int row) { return !through.nearSquare(column, row, true); });
    }
}

// Expects width * height premultiplied pixels, row by row from the top. A single alpha below 255
// makes the whole picture translucent and doubles its size.
PackedPicture PackedPicture::pack(std::span<const Rgba> pixels, int width, int height) {
    const bool opaque = std::ranges::all_of(pixels, [](const Rgba& pixel) { return pixel[3] == 0xFF; });
    const Format format = opaque ? Format::Opaque : Format::Translucent;
    // Rounds up to whole blocks, so a width of 5 becomes (5 + 3) / 4 * 4 = 8. The result reports
    // the padded sides, not the given ones.
    const int paddedWidth = (width + BLOCK - 1) / BLOCK * BLOCK;
    const int paddedHeight = (height + BLOCK - 1) / BLOCK * BLOCK;
    std::string blocks;
    blocks.reserve(bytesOf(paddedWidth, paddedHeight, format));
    Block block;
    for (int top = 0; top < paddedHeight; top += BLOCK)
        for (int left = 0; left < paddedWidth; left += BLOCK) {
            for (int texel = 0; texel < TEXELS; ++texel) {
                const int x = left + texel % BLOCK;
                const int y = top + texel / BLOCK;
                // Padding repeats the nearest edge pixel in an opaque picture, where a foreign
                // colour would spoil the fit of the edge blocks, and is clear in a translucent
                // one.
                if (x < width && y < height)
                    block[texel] = pixels[static_cast<std::size_t>(y) * width + x];
                else
                    block[texel] =
                        opaque
                            ? pixels[static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)]
                            : Rgba{};
            }
            // Alphas go before colours within a block; the readers count on colours 8 bytes in.
            if (!opaque)
                appendAlpha(blocks, fitAlpha(block));
            appendColours(blocks, fitColours(block));
        }
    return {paddedWidth, paddedHeight, format, std::move(blocks)};
}

// The number of pixels must be exactly width * height, since unpack() sizes its result by the
// sides but copies by the data.
PackedPicture PackedPicture::plain(std::span<const Rgba> pixels, int width, int height) {
    std::string data(pixels.size() * sizeof(Rgba), '\0');
    std::memcpy(data.data(), pixels.data(), data.size());
    return {width, height, Format::Plain, std::move(data)};
}

std::optional<PackedPicture> PackedPicture::parse(std::string_view file) {
    const auto layout = layoutOf(file);
    // The order of the tests matters: the first length test keeps the size word within the file,
    // and also keeps the later subtraction from wrapping below 0. Bytes after the pixels are
    // ignored.
    if (!layout || file.size() < layout->sizeAt + 4 || readWord(file, layout->sizeAt) != layout->bytes ||
        file.size() - layout->sizeAt - 4 < layout->bytes)
        return std::nullopt;
    return PackedPicture(layout->width, layout->height, layout->format,
                         std::string(file.substr(layout->sizeAt + 4, layout->bytes)));
}

// Needs no more than the first 64 bytes, and says nothing about whether the pixels follow.
std::optional<std::array<int, 2>> PackedPicture::sidesOf(std::string_view header) {
    if (const auto fields = headerOf(header))
        return std::array{static_cast<int>((*fields)[PixelWidth]), static_cast<int>((*fields)[PixelHeight])};
    return std::nullopt;
}

PackedPicture PackedPicture::read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string() + ".");
    // Straight into the picture's own bytes, which may be many millions.
    std::string header(HEADER_BYTES, '\0');
    stream.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (const auto layout = layoutOf(header)) {
        std::string size(4, '\0');
        // If the header was cut short the stream has already failed; the seek and reads then do
        // nothing, and the test of the stream below refuses the file.
        stream.seekg(static_cast<std::streamoff>(layout->sizeAt)).read(size.data(), 4);
        std::string data(layout->bytes, '\0');
        if (stream && readWord(size, 0) == layout->bytes &&
            stream.read(data.data(), static_cast<std::streamsize>(data.size())))
            return {layout->width, layout->height, layout->format, std::move(data)};
    }
    // Tells a failing device from a file that is merely too short or of another kind.
    if (stream.bad())
        throw std::runtime_error("Cannot read " + file.string() + ".");
    throw std::runtime_error(file.string() + " is not a packed picture.");
}

std::array<int, 2> PackedPicture::measure(const std::filesystem::path& file) {
    std::string header(HEADER_BYTES, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string() + ".");
    stream.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (const auto sides = sidesOf(header))
        return *sides;
    throw std::runtime_error(file.string() + " is not a packed picture.");
}

// One entry per block, row by row, for a translucent picture; for the other formats the list is
// empty, not filled with false.
std::vector<bool> PackedPicture::clearBlocks() const {
    std::vector<bool> clear;
    for (const BlockKind kind : blockKinds())
        clear.push_back(kind == BlockKind::Clear);
    return clear;
}

// Empty for an opaque picture too, although all of its blocks are; opaque() answers for that one.
std::vector<bool> PackedPicture::opaqueBlocks() const {
    std::vector<bool> opaque;
    for (const BlockKind kind : blockKinds())
        opaque.push_back(kind == BlockKind::Opaque);
    return opaque;
}

std::vector<PackedPicture::BlockKind> PackedPicture::blockKinds() const {
    if (format_ != Format::Translucent)
        return {};
    const std::size_t blocks = static_cast<std::size_t>(width_ / BLOCK) * static_cast<std::size_t>(height_ / BLOCK);
    std::vector<BlockKind> kinds(blocks, BlockKind::Mixed);
    for (std::size_t block = 0; block < blocks; ++block) {
        // Blocks lie one after another without gaps, row by row from the top left, as pack() wrote
        // them.
        const std::size_t at = block * blockBytesOf(format_);
        if (isClearBlock(data_, at))
            kinds[block] = BlockKind::Clear;
        else if (isOpaqueBlock(data_, at))
            kinds[block] = BlockKind::Opaque;
    }
    return kinds;
}

bool PackedPicture::opaque() const {
    if (packed())
        return format_ == Format::Opaque;
    // Alphas are at bytes 3, 7, 11 and so on. Plain pictures are searched on each call, while
    // packed ones answer from their format, so a translucent one says false even if all its pixels
    // are full.
    for (std::size_t alpha = 3; alpha < data_.size(); alpha += sizeof(Rgba))
        if (static_cast<std::uint8_t>(data_[alpha]) != 0xFF)
            return false;
    return true;
}

unsigned PackedPicture::glFormat() const {
    switch (format_) {
    case Format::Opaque:
        return GL_COMPRESSED_RGB_S3TC_DXT1;
    case Format::Translucent:
        return GL_COMPRESSED_RGBA_S3TC_DXT5;
    case Format::Plain:
        break;
    }
    return GL_RGBA8;
}

std::string PackedPicture::file() const {
    std::string file(KTX_IDENTIFIER);
    const std::uint32_t type = packed() ? 0 : GL_UNSIGNED_BYTE;
    const std::uint32_t pixelFormat = packed() ? 0 : GL_RGBA;
    const std::uint32_t baseFormat = format_ == Format::Opaque ? GL_RGB : GL_RGBA;
    // Must follow the order of Field, as headerOf() reads the words back by position. The type and
    // format are 0 for packed data, and the closing 0 means that no key and value data precedes
    // the size word.
    for (const std::uint32_t field :
         {SAME_BYTE_ORDER, type, 1u, pixelFormat, glFormat(), baseFormat, static_cast<unsigned>(width_),
          static_cast<unsigned>(height_), 0u, 0u, 1u, 1u, 0u})
        appendWord(file, field);
    appendWord(file, static_cast<std::uint32_t>(data_.size()));
    return file + data_;
}

// Gives the pixels at the stored sides, so a packed picture comes back with its padding.
std::vector<Rgba> PackedPicture::unpack() const {
    std::vector<Rgba> pixels(static_cast<std::size_t>(width_) * height_);
    if (!packed()) {
        std::memcpy(pixels.data(), data_.data(), data_.size());
        return pixels;
    }
    const std::size_t blockBytes = blockBytesOf(format_);
    std::size_t at = 0;
    Block block;
    for (int top = 0; top < height_; top += BLOCK)
        for (int left = 0; left < width_; left += BLOCK, at += blockBytes) {
            if (opaque()) {
                // A file from elsewhere may hold blocks in the three-colour mode, which fitTo()
                // does not write but BC1 allows. BC3 colours have no such mode, hence the false
                // below.
                unpackColours(data_, at, true, block);
            } else {
                unpackColours(data_, at + 8, false, block);
                unpackAlpha(data_, at, block);
            }
            for (int texel = 0; texel < TEXELS; ++texel) {
                // The GPU may give a colour a little above its alpha; a picture in memory keeps to the rule.
                Rgba& pixel = block[texel];
                // Premultiplied colour may not exceed its alpha, but the two are rounded
                // separately in packing: a red of 72 over an alpha of 64 is brought down to 64.
                for (int channel = 0; channel < 3; ++channel)
                    pixel[channel] = std::min(pixel[channel], pixel[3]);
                pixels[static_cast<std::size_t>(top + texel / BLOCK) * width_ + left + texel % BLOCK] = pixel;
            }
        }
    return pixels;
}

} // namespace hd
