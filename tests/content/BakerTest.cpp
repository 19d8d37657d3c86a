/*
 * Runs the baker on small content folders written for each test, then reads the baked files back
 * to check pixels, rebuilds and error messages. The fixture keeps sources, output and cache under
 * one scratch folder, so that repeated calls of `bake` within a test share their state. The packer
 * is tested apart from it, on plain boxes.
 */
#include "baker/Baker.h"

#include "baker/BakedSet.h"
#include "baker/Packer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

namespace hd::baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// No test creates the folder `absent`, so every successful bake also shows that a listed folder
// may be missing.
constexpr const char* MANIFEST = R"({
  "atlases": [{"name": "propsAtlas", "pictures": [{"folder": "props"}, {"folder": "absent"}]}],
  "standAlone": [{"pictures": [{"folder": "rooms"}]}],
  "copies": [{"folder": "strings", "extension": ".json"}]
})";

/// Fills a picture with the colour that a shared module names, and leaves a mark for each run.
constexpr const char* GENERATOR = R"(
import os, sys
from paint import COLOUR
open(os.path.dirname(__file__) + "/../../../runs", "a").write("x")
open(sys.argv[1] + "/wall.svg", "w").write(
    f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><path d="M0 0H8V8H0" fill="{COLOUR}"/></svg>')
)";

std::string svg(int side, Box patch, std::string_view colour) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">
                          <rect x="{1}" y="{2}" width="{3}" height="{4}" fill="{5}"/></svg>)",
                       side, patch.x, patch.y, patch.width, patch.height, colour);
}

// Members are built in the order declared: the scratch folder, then `root` inside it, then the
// cache inside `root`. The order must stay so.
class BakerTest : public testing::Test {
protected:
    BakerTest() { write("manifest.json", MANIFEST); }

    void write(const fs::path& path, std::string_view text) { writeFile(root / "content" / path, text); }
    // Each call makes a new `Baker` but hands it the same cache. The result is the count that the
    // rebuild test compares.
    int bake(const fs::path& folder = "baked") { return Baker(root / "content", root / folder, cache).run(); }
    Album props(int set) { return readBakedSet(root / "baked", set).at("propsAtlas"); }

    ScratchFolder scratch;
    fs::path root = scratch.path();
    // Nothing can be created below `/dev/null`, which is no folder, so the cache has to fall back
    // on the second path.
    Cache cache{{"/dev/null/unwritable", root / "cache"}};
};

TEST_F(BakerTest, TrimmedPicturesComeBackInPlaceInBothSets) {
    write("art/props/candle.svg", svg(100, {20, 40, 10, 30}, "#f00"));
    // With nothing drawn there is nothing to keep after trimming, yet the picture must come back
    // at its full size.
    write("art/props/nothing.svg", svg(100, {}, "none"));
    bake();

    for (const int set : TEXTURE_SETS) {
        const int step = FULL_SET / set;
        const Bitmap candle = props(set).at("candle");
        EXPECT_EQ(candle.width(), 100 / step);
        EXPECT_EQ(props(set).at("nothing").height(), 100 / step);
        for (int y = 0; y < 100; y += step)
            for (int x = 0; x < 100; x += step)
                ASSERT_EQ(candle.at(x / step, y / step).red, x >= 20 && x < 30 && y >= 40 && y < 70 ? 255 : 0);
    }
    // The patch is 30 high in a picture of 100, so an atlas lower than 50 proves that the empty
    // margins were cut.
    EXPECT_LT(readBakedPicture(root / "baked/images/content/2048/propsAtlas.ktx").height(), 50);
}

TEST_F(BakerTest, EdgesAreRepeatedIntoTheGapBetweenRegions) {
    write("art/props/blue.svg", svg(10, {0, 0, 10, 10}, "#00f"));
    write("art/props/red.svg", svg(10, {0, 0, 10, 10}, "#f00"));
    bake();

    const Bitmap atlas = readBakedPicture(root / "baked/images/content/2048/propsAtlas.ktx");
    // Two pictures of 10 and a gap of 4 make 24. Each colour fills its half of the gap: blue
    // reaches column 11, red begins at 12.
    ASSERT_EQ(atlas.width(), 24);
    for (int x = 0; x < atlas.width(); ++x)
        EXPECT_EQ(x < 12 ? atlas.at(x, 5).blue : atlas.at(x, 5).red, 255) << x;
}

TEST_F(BakerTest, OnlyWhatChangedIsMadeAgain) {
    write("art/paint.py", "COLOUR = '#f00'");
    write("art/props/wall.py", GENERATOR);
    write("art/rooms/attic.svg", svg(16, {0, 0, 16, 16}, "#00f"));
    bake();
    // No generator imports this module, so the next bake must make nothing.
    write("art/unused.py", "");
    EXPECT_EQ(bake(), 0);
    // A new output folder has to be filled, but the single mark in `runs` shows that the
    // generator's result came from the cache.
    EXPECT_GT(bake("second"), 0);
    EXPECT_EQ(readFile(root / "runs"), "x");

    // `wall.py` is unchanged; only the module it imports differs, and that must be enough to run
    // it again.
    write("art/paint.py", "COLOUR = '#0f0'");
    EXPECT_EQ(bake(), 2);
    EXPECT_EQ(props(FULL_SET).at("wall").at(4, 4).green, 255);

    // A picture whose source has gone must also vanish from the output.
    fs::remove(root / "content/art/rooms/attic.svg");
    bake();
    EXPECT_FALSE(fs::exists(root / "baked/images/content/1024/attic.ktx"));
}

TEST_F(BakerTest, AFaultySourceIsNamed) {
    const std::string sound = svg(4, {0, 0, 4, 4}, "#fff");
    write("art/props/candle.svg", sound);
    // Among the faults are broken XML, a missing size, a script that fails, one that writes
    // nothing, a second dot in a name, a name already used in another folder and broken JSON.
    const std::pair<std::string, std::string> faults[] = {
        {"art/props/torn.svg", "<svg"},    {"art/props/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"},
        {"art/props/crash.py", "1 / 0"},   {"art/props/idle.py", "pass"},
        {"art/props/two.dots.svg", sound}, {"art/rooms/candle.svg", sound},
        {"art/rooms/props.svg", sound},    {"strings/en_US.json", "{"},
    };
    for (const auto& [file, text] : faults) {
        write(file, text);
        EXPECT_THAT([&] { bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
        // Each fault is removed before the next is written, so the message can only be about the
        // file just added.
        fs::remove(root / "content" / file);
    }
}

TEST(PackerTest, PacksTightlyAndKeepsTheGap) {
    // The standard fixes the sequence of `std::mt19937`, so a given seed yields the same numbers
    // with every library.
    std::mt19937 random(1);
    std::vector<Box> boxes(80);
    int area = 0;
    for (Box& box : boxes) {
        box = {0, 0, 20 + int(random() % 200), 20 + int(random() % 200)};
        area += (box.width + 4) * (box.height + 4);
    }
    const Packing packing = pack(boxes, 4, 2048);

    // The gap is counted into each box's area, and up to 15 percent may be wasted on top.
    EXPECT_LT(packing.width * packing.height, area * 1.15);
    for (const Box& a : packing.places)
        for (const Box& b : packing.places)
            ASSERT_TRUE(&a == &b || a.right() + 4 <= b.x || b.right() + 4 <= a.x || a.bottom() + 4 <= b.y ||
                        b.bottom() + 4 <= a.y);
    // A box as wide as the limit must still fit, so no gap may be demanded at the outer edge.
    EXPECT_EQ(pack({{0, 0, 2048, 2048}}, 4, 2048).width, 2048);
    // Eighty boxes of about 120 a side need over a million pixels, while 512 by 512 offers
    // 262,144.
    EXPECT_THROW(pack(boxes, 4, 512), std::runtime_error);
}

} // namespace
} // namespace hd::baker
