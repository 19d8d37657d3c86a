#include "platform/display/PackedPicture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>

namespace hd {
namespace {

using Rgba = PackedPicture::Rgba;

struct Picture {
    int width;
    int height;
    std::vector<Rgba> pixels;

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A warm glow that fades out to nothing over a cool gradient, which leaves a clear margin.
Picture glowOverGradient(int width, int height) {
    Picture picture{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double away = std::hypot(x - width / 2.0, y - height / 2.0) / (width / 2.0);
            const double fade = std::clamp(1.2 - 1.4 * away, 0.0, 1.0);
            const auto channel = [&](double full) { return static_cast<std::uint8_t>(std::lround(full * fade)); };
            picture.at(x, y) = {channel(240), channel(60 + 150.0 * y / height), channel(200.0 * x / width),
                                channel(255)};
        }
    return picture;
}

/// Whether every pixel of a block, counted row by row in a picture `width` pixels wide, is `such`.
bool wholeBlockIs(const std::vector<Rgba>& pixels, int width, int block, const std::function<bool(const Rgba&)>& such) {
    const int columns = width / 4;
    for (int texel = 0; texel < 16; ++texel)
        if (!such(pixels[static_cast<std::size_t>(block / columns * 4 + texel / 4) * width + block % columns * 4 +
                         texel % 4]))
            return false;
    return true;
}

int worstDifference(const Rgba& one, const Rgba& other) {
    int worst = 0;
    for (int channel = 0; channel < 4; ++channel)
        worst = std::max(worst, std::abs(one[channel] - other[channel]));
    return worst;
}

TEST(PackedPictureTest, KeepsASmoothPictureCloseAndItsClearPixelsClear) {
    const Picture glow = glowOverGradient(64, 40);
    const PackedPicture packed = PackedPicture::pack(glow.pixels, glow.width, glow.height);
    EXPECT_FALSE(packed.opaque());
    EXPECT_EQ(packed.data().size(), 64 * 40);

    const std::vector<Rgba> back = packed.unpack();
    double squares = 0;
    for (std::size_t index = 0; index < back.size(); ++index) {
        const Rgba& was = glow.pixels[index];
        EXPECT_LE(worstDifference(back[index], was), 16) << index;
        if (was[3] == 0)
            EXPECT_EQ(back[index], (Rgba{0, 0, 0, 0})) << index;
        for (int channel = 0; channel < 4; ++channel)
            squares += std::pow(back[index][channel] - was[channel], 2);
        EXPECT_LE(std::max({back[index][0], back[index][1], back[index][2]}), back[index][3]) << index;
    }
    EXPECT_LT(squares / static_cast<double>(back.size() * 4), 6.0);
}

TEST(PackedPictureTest, RoundsTheSidesUpToWholeBlocks) {
    // An opaque picture takes half a byte a pixel, and its last row and column fill the blocks.
    Picture solid{6, 5, std::vector<Rgba>(30, Rgba{40, 120, 200, 255})};
    solid.at(5, 4) = {250, 250, 250, 255};
    const PackedPicture opaque = PackedPicture::pack(solid.pixels, 6, 5);
    EXPECT_TRUE(opaque.opaque());
    EXPECT_EQ(opaque.width(), 8);
    EXPECT_EQ(opaque.height(), 8);
    EXPECT_EQ(opaque.data().size(), 4 * 8);
    const std::vector<Rgba> pixels = opaque.unpack();
    EXPECT_LE(worstDifference(pixels[0], solid.pixels[0]), 4);
    EXPECT_LE(worstDifference(pixels[7 * 8 + 7], solid.at(5, 4)), 4);

    // A translucent one takes a byte a pixel, and clear pixels fill its blocks.
    solid.at(0, 0) = {0, 0, 0, 0};
    const PackedPicture translucent = PackedPicture::pack(solid.pixels, 6, 5);
    EXPECT_FALSE(translucent.opaque());
    EXPECT_EQ(translucent.data().size(), 4 * 16);
    EXPECT_EQ(translucent.unpack()[7 * 8 + 7], (Rgba{0, 0, 0, 0}));
}

TEST(PackedPictureTest, TellsTheBlocksThatUnpackToClearPixelsAlone) {
    // A glow over a clear margin: blocks wholly inside or outside it, and blocks on its edge.
    const Picture glow = glowOverGradient(64, 40);
    const PackedPicture packed = PackedPicture::pack(glow.pixels, glow.width, glow.height);
    const std::vector<Rgba> pixels = packed.unpack();
    const std::vector<bool> clear = packed.clearBlocks();
    ASSERT_EQ(clear.size(), 16 * 10);
    EXPECT_GT(std::ranges::count(clear, true), 0);
    EXPECT_GT(std::ranges::count(clear, false), 0);
    for (int block = 0; block < 160; ++block)
        EXPECT_EQ(clear[block], wholeBlockIs(pixels, 64, block, [](const Rgba& pixel) { return pixel == Rgba{}; }))
            << block;

    // Blocks of which the GPU shows a pixel, though the ends of their alphas are both clear: a full one, or a colour
    // that is added to what lies below.
    const std::string file = PackedPicture::pack(std::vector<Rgba>(16), 4, 4).file();
    ASSERT_TRUE(PackedPicture::parse(file)->clearBlocks().at(0));
    const std::size_t blockAt = file.size() - 16;
    const std::map<std::string, std::pair<std::size_t, char>> showing{
        {"an alpha of the last index", {blockAt + 2, 7}},
        {"a colour of its own", {blockAt + 8, 0x1F}},
    };
    for (const auto& [what, change] : showing) {
        std::string changed = file;
        changed[change.first] = change.second;
        const std::optional<PackedPicture> picture = PackedPicture::parse(changed);
        ASSERT_TRUE(picture) << what;
        EXPECT_FALSE(picture->clearBlocks().at(0)) << what;
    }

    // Opaque blocks, and plain pixels, tell nothing.
    EXPECT_TRUE(PackedPicture::pack(std::vector<Rgba>(16, Rgba{9, 9, 9, 255}), 4, 4).clearBlocks().empty());
    EXPECT_TRUE(PackedPicture::plain(std::vector<Rgba>(16), 4, 4).clearBlocks().empty());
}

TEST(PackedPictureTest, TellsTheBlocksAndPartsThatHideWhatLiesBelow) {
    const Picture glow = glowOverGradient(64, 40);
    const PackedPicture packed = PackedPicture::pack(glow.pixels, glow.width, glow.height);
    const std::vector<Rgba> pixels = packed.unpack();
    const std::vector<bool> opaque = packed.opaqueBlocks();
    ASSERT_EQ(opaque.size(), 16 * 10);
    EXPECT_GT(std::ranges::count(opaque, true), 0);
    // An alpha that the block gives as a step between its ends is not taken as opaque, as a GPU may round it.
    for (int block = 0; block < 160; ++block)
        if (!wholeBlockIs(pixels, 64, block, [](const Rgba& pixel) { return pixel[3] == 0xFF; }))
            EXPECT_FALSE(opaque[block]) << block;

    // Alphas as the block gives them: its two ends, then the index of each pixel.
    const std::string file = PackedPicture::pack(std::vector<Rgba>(16, Rgba{0, 0, 0, 0x80}), 4, 4).file();
    const std::size_t blockAt = file.size() - 16;
    struct Case {
        const char* what;
        std::uint8_t first, second, index;
        bool opaque;
    };
    const Case cases[]{
        {"a step between two opaque ends", 0xFF, 0xFF, 0x03, true},
        {"the first end, of eight steps", 0xFF, 0x10, 0x00, true},
        {"the second end, of six steps", 0x10, 0xFF, 0x01, true},
        {"the full alpha of six steps", 0x10, 0x20, 0xFF, true},
        {"a step between an end of 255 and one of 254", 0xFF, 0xFE, 0x92, false},
        {"the clear alpha of six steps", 0xFF, 0xFF, 0xB6, false},
    };
    for (const auto& [what, first, second, index, isOpaque] : cases) {
        std::string changed = file;
        changed[blockAt] = static_cast<char>(first);
        changed[blockAt + 1] = static_cast<char>(second);
        // The same index for all sixteen pixels: three bits each, in a pattern that repeats every three bytes.
        const std::uint32_t pattern =
            index | index << 3 | index << 6 | index << 9 | index << 12 | index << 15 | index << 18 | index << 21;
        for (int byte = 0; byte < 6; ++byte)
            changed[blockAt + 2 + byte] = static_cast<char>(pattern >> (8 * (byte % 3)) & 0xFF);
        const std::optional<PackedPicture> picture = PackedPicture::parse(changed);
        ASSERT_TRUE(picture) << what;
        EXPECT_EQ(picture->opaqueBlocks().at(0), isOpaque) << what;
        if (isOpaque)
            EXPECT_EQ(picture->unpack()[5][3], 0xFF) << what;
    }

    // A part is a square whose blocks and neighbours are all opaque. Blocks without alpha hide everywhere.
    Picture framed{64, 64, std::vector<Rgba>(64 * 64, Rgba{0, 0, 0, 0x80})};
    for (int y = 4; y < 60; ++y)
        for (int x = 4; x < 60; ++x)
            framed.at(x, y) = {0xFF, 0, 0, 0xFF};
    const auto parts = PackedPicture::pack(framed.pixels, 64, 64).opaqueParts();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(std::tie(parts[0].x, parts[0].y, parts[0].width, parts[0].height), std::tuple(16, 16, 32, 32));
    const auto whole = PackedPicture::pack(std::vector<Rgba>(16 * 8, Rgba{9, 9, 9, 255}), 16, 8).opaqueParts();
    ASSERT_EQ(whole.size(), 1);
    EXPECT_EQ(std::tie(whole[0].width, whole[0].height), std::tuple(16, 8));
    EXPECT_TRUE(PackedPicture::plain(framed.pixels, 64, 64).opaqueParts().empty());
}

TEST(PackedPictureTest, ReadsItsOwnFilesAndNothingElse) {
    const Picture glow = glowOverGradient(16, 8);
    const std::string file = PackedPicture::pack(glow.pixels, 16, 8).file();
    const std::optional<PackedPicture> read = PackedPicture::parse(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data(), PackedPicture::pack(glow.pixels, 16, 8).data());
    EXPECT_EQ(PackedPicture::sidesOf(file.substr(0, PackedPicture::HEADER_BYTES)), (std::array{16, 8}));

    // Plain pixels keep every value, and sides of any length.
    const std::vector<Rgba> few(glow.pixels.begin(), glow.pixels.begin() + 15);
    const std::optional<PackedPicture> plain = PackedPicture::parse(PackedPicture::plain(few, 5, 3).file());
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->packed());
    EXPECT_EQ(plain->unpack(), few);

    const auto withWord = [&](std::size_t at, std::uint32_t word) {
        std::string changed = file;
        for (int byte = 0; byte < 4; ++byte)
            changed[at + byte] = static_cast<char>(word >> (8 * byte) & 0xFF);
        return changed;
    };
    const std::map<std::string, std::string> damaged{
        {"empty", ""},
        {"cut in the header", file.substr(0, 40)},
        {"cut in the blocks", file.substr(0, file.size() - 1)},
        {"another identifier", "\xABKTX 20\xBB" + file.substr(8)},
        {"another byte order", withWord(12, 0x01020304)},
        {"another format", withWord(28, 0x8E8C)},
        {"a side of no whole blocks", withWord(36, 18)},
        {"a side too long", withWord(40, PackedPicture::MAX_SIDE + 4)},
        {"two levels", withWord(56, 2)},
        {"more key values than bytes", withWord(60, 1 << 20)},
        {"a wrong size of blocks", withWord(64, 8 * 16 - 1)},
    };
    for (const auto& [what, bytes] : damaged)
        EXPECT_FALSE(PackedPicture::parse(bytes)) << what;
}

} // namespace
} // namespace hd
