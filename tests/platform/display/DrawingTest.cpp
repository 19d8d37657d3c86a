/*
 * Draws small scenes on a simulated screen of 200 by 200 pixels and checks the pixels, the number
 * of draw calls or the triangles produced. Most tests fill the stage and call expectPixels(),
 * which takes a fresh screenshot and compares a few points. load() turns asynchronous loading into
 * a plain call by advancing frames, and shownWithArea() pairs a screenshot with the area of the
 * triangles, so that a saving in drawn area can be checked along with an unchanged look. Tests
 * with files write them to the device's data directory first.
 */
#include "platform/display/DrawList.h"
#include "platform/display/Image.h"
#include "platform/display/InvertedMask.h"
#include "platform/display/PackedPicture.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderBatch.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/TextureAtlas.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numbers>

namespace hd {
namespace {

constexpr Rgb BLACK = 0x000000, WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

Texture plain(int width, int height, Rgb color, double alpha = 1) {
    return Texture::fromBitmap(Bitmap(width, height, Pixel::of(color, alpha)));
}

/// The pixels that a list's triangles cover, counted once for each.
double areaOf(const DrawList& list) {
    double area = 0;
    // Three vertices in a row make a triangle, with no sharing between them. The cross product of
    // two sides is twice its area, and the absolute value makes the winding, which mirroring
    // flips, irrelevant.
    for (std::size_t corner = 0; corner + 2 < list.vertices.size(); corner += 3) {
        const auto& [a, b, c] = std::tie(list.vertices[corner], list.vertices[corner + 1], list.vertices[corner + 2]);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

/// The largest difference of a colour channel between two screens of the same size.
int worstDifference(const Bitmap& one, const Bitmap& other) {
    int worst = 0;
    // The loops run over the size of `one` and read `other` at the same places, hence the need for
    // equal sizes. Alpha is not compared.
    for (int y = 0; y < static_cast<int>(one.size().height); ++y)
        for (int x = 0; x < static_cast<int>(one.size().width); ++x) {
            const Pixel a = one.at(x, y), b = other.at(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    return worst;
}

class DrawingTest : public testing::Test {
protected:
    struct Probe {
        int x, y;
        Rgb color;
    };

    TestDevice device{{.screen = {200, 200}}};
    Stage& stage = device.stage();

    void expectPixels(std::initializer_list<Probe> probes) {
        // One screenshot serves all the probes. Two steps of difference in a channel are let pass,
        // as blending and filtering round.
        const Bitmap screen = device.screenshot();
        for (const auto& [x, y, color] : probes) {
            const Pixel seen = screen.at(x, y);
            const Pixel wanted = Pixel::of(color);
            EXPECT_LE(std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}),
                      2)
                << fmt::format("at {}, {} is {:06X} and not {:06X}", x, y, seen.rgb(), color);
        }
    }

    Texture load(const std::filesystem::path& file, TextureOptions options = {}) {
        std::optional<Texture> loaded;
        Texture::load(device, file, std::move(options), [&](Texture texture) { loaded = std::move(texture); });
        // The callback comes while frames advance, not within the call to load().
        device.advanceFrames();
        // Throws if the callback has not come. A failed load still calls back, with an empty
        // texture, which is returned like any other.
        return loaded.value();
    }

    /// The screen, and the area that drawing `drawn` takes, once the pictures shown are on the GPU: the first frame
    /// that shows one puts it there, and only then are its clear and opaque parts known.
    std::pair<Bitmap, double> shownWithArea(DisplayObject& drawn) {
        device.screenshot();
        Bitmap screen = device.screenshot();
        // Renders the object once more into a list of its own, which is measured and not shown.
        DrawList list;
        RenderBatch batch(list, {200, 200});
        drawn.render(batch);
        batch.finish();
        return {std::move(screen), areaOf(list)};
    }
};

TEST_F(DrawingTest, TintsFadesAndAdds) {
    stage.add<Quad>(200, 200, BLUE);
    // Tinting multiplies channel by channel: FF by 80 gives 80, FF by FF gives FF, and 80 by 80
    // gives 40, hence 80FF40.
    stage.add<Image>(plain(20, 20, 0xFFFF80)).setColor(0x80FF80);
    auto& faded = stage.add<Sprite>();
    faded.setAlpha(0.5);
    // The alphas of picture and parent multiply to 0.25, so a quarter of red (40) lies over three
    // quarters of blue (BF).
    faded.add<Image>(plain(20, 20, RED, 0.5)).setX(20);
    auto& glow = stage.add<Image>(plain(20, 20, RED));
    // Red is added to the blue behind it and does not replace it, which gives FF00FF.
    glow.setBlend(Blend::Add);
    glow.setX(40);
    // The native layer is drawn above the stage's own children, so its green hides the red quad
    // even though that is added later.
    stage.nativeLayer().add<Quad>(20, 20, GREEN).setX(60);
    stage.add<Quad>(20, 20, RED).setX(60);
    expectPixels({{10, 10, 0x80FF40}, {30, 10, 0x4000BF}, {50, 10, 0xFF00FF}, {70, 10, GREEN}, {10, 190, BLUE}});
}

TEST_F(DrawingTest, PutsATrimmedPictureBackInItsFrameAndMirrorsIt) {
    Bitmap sheet(64, 64);
    // The red square is the part that "idle1" names. At a scale of 0.5 a pixel of the sheet takes
    // two units on the stage.
    sheet.copy(Bitmap(10, 10, Pixel::of(RED)), 30, 20);
    const TextureAtlas atlas(Texture::fromBitmap(sheet, 0.5), AtlasDescription::parse(R"(<TextureAtlas>
        <SubTexture name="idle2" x="0" y="0" width="4" height="4"/>
        <SubTexture name="idle1" x="30" y="20" width="10" height="10"
                    frameX="-5" frameY="-20" frameWidth="40" frameHeight="30"/>
        <SubTexture name="move1" x="0" y="0" width="4" height="4"/></TextureAtlas>)"));
    // Names come sorted, not in the order of the description, where "idle2" is first.
    EXPECT_THAT(atlas.getNames("idle"), testing::ElementsAre("idle1", "idle2"));
    // A prefix finds names but no texture; that takes the whole name.
    EXPECT_FALSE(atlas.getTexture("idle"));

    auto& image = stage.add<Image>(atlas.getTexture("idle1"));
    image.setX(100);
    // The bounds are those of the frame, 40 by 30 doubled, and not of the red part alone.
    EXPECT_EQ(image.bounds(), (Rect{100, 0, 80, 60}));
    // The offset of 5 and 20 doubles to 10 and 40, so the red covers 110 to 130 across and 40 to
    // 60 down.
    expectPixels({{108, 50, BLACK}, {112, 50, RED}, {128, 42, RED}, {132, 50, BLACK}, {120, 38, BLACK}});
    // Mirrors about the left edge of the frame at 100, so the red goes to between 70 and 90: the
    // margin has to be mirrored with the picture.
    image.setScaleX(-1);
    expectPixels({{80, 50, RED}, {120, 50, BLACK}});
}

TEST_F(DrawingTest, SlicesKeepTheirEdges) {
    Bitmap frame(30, 30, Pixel::of(RED));
    // A green middle in a red edge of 10 pixels: where the colours meet on the screen shows how
    // wide the edge was drawn.
    frame.copy(Bitmap(10, 10, Pixel::of(GREEN)), 10, 10);
    const Texture texture = Texture::fromBitmap(frame);
    // Cut both ways, the edge stays 10 wide at any larger size, so green fills 10 to 190 across
    // and 10 to 90 down.
    stage.add<SlicedImage>(SlicedTexture::nine(texture, {10, 10, 10, 10})).setSize(200, 100);
    auto& bar = stage.add<SlicedImage>(SlicedTexture::horizontal(texture, 10, 10));
    bar.setY(110);
    // Cut only across, the bar scales its ends with its height: 60 is twice the texture's 30, so
    // the ends are 20 wide and 18 is still red.
    bar.setSize(200, 60);
    auto& squeezed = stage.add<SlicedImage>(SlicedTexture::nine(texture, {10, 10, 10, 10}));
    squeezed.setY(180);
    // Smaller than the two edges of 10 together, so they have to shrink rather than stick out past
    // the size asked for.
    squeezed.setSize(10, 10);
    expectPixels({{8, 50, RED}, {22, 50, GREEN}, {178, 84, GREEN}, {192, 50, RED}, {100, 92, RED}});
    expectPixels({{18, 140, RED}, {30, 140, GREEN}, {182, 140, RED}, {2, 182, RED}, {12, 182, BLACK}});
}

TEST_F(DrawingTest, ATurningMaskAndAClipRectangleCutAtNoCost) {
    auto& clipped = stage.add<Sprite>();
    auto& half = clipped.add<Sprite>();
    half.setPosition(100, 100);
    // Covers 100 to 180 across and 20 to 180 down on the screen.
    half.add<Quad>(80, 160, RED).setY(-80);
    auto& mask = half.setMask(std::make_unique<Quad>(80, 160));
    // The pivot in the middle of the mask's right side sits on the sprite's origin, so the mask
    // begins wholly to the left of the red and nothing shows.
    mask.alignPivot(1, 0.5);
    expectPixels({{110, 50, BLACK}, {150, 150, BLACK}, {90, 100, BLACK}});
    // Turned by 135 degrees, the mask reaches up and to the right, with its edge along the
    // diagonal through (100, 100). So (140, 136), just above that line, is red, and (136, 140),
    // just below it, is black.
    mask.setRotation(std::numbers::pi * 0.75);
    expectPixels({{110, 50, RED}, {140, 136, RED}, {136, 140, BLACK}, {90, 50, BLACK}});

    // The clip rectangle applies on top of the mask: row 59 is cut and row 60 is not. The green
    // quad, added outside the clipped sprite, has to escape it.
    clipped.setClipRect(Rect{0, 60, 200, 140});
    stage.add<Quad>(10, 10, GREEN);
    expectPixels({{110, 59, BLACK}, {110, 60, RED}, {136, 140, BLACK}, {5, 5, GREEN}});
    // Cutting must not end a batch, so masked, clipped and plain quads share one call.
    EXPECT_EQ(device.drawCalls(), 1);
}

TEST_F(DrawingTest, HolesEraseAsMuchAsTheyAreOpaque) {
    stage.add<Quad>(200, 200, WHITE);
    auto& veil = stage.add<InvertedMask>();
    // Black at 0.8 leaves a fifth of the white, 0x33, wherever there is no hole.
    veil.add<Quad>(200, 200, BLACK).setAlpha(0.8);
    // A hole goes by the alpha of its pixels, so the clear corners of the circle's picture erase
    // nothing and the red is not seen. The half pixels and the part off the screen test its
    // placing.
    veil.holes().add<Image>(Texture::fromBitmap(Bitmap::circle(30, RED))).setPosition(-10.5, 10.5);
    veil.holes().add<Image>(plain(60, 60, RED, 0.5)).setPosition(100, 100);
    // Overlaps the hole before it. One half-opaque hole leaves 0.4 of the veil, which gives 0x99;
    // two leave 0.2, which gives 0xCC.
    veil.holes().add<Image>(plain(90, 90, RED, 0.5)).setPosition(130, 130);
    // Drawn after the veil and over a hole, so it shows that holes erase from the veil alone.
    stage.add<Quad>(10, 10, GREEN).setPosition(100, 100);
    expectPixels({{20, 40, WHITE}, {47, 13, 0x333333}, {115, 115, 0x999999}, {145, 145, 0xCCCCCC}, {105, 105, GREEN}});

    // Moves the circle to a new fraction of a pixel; its old place has to be dark again.
    veil.holes().childAt(0).setPosition(60.3, 5.7);
    const Bitmap screen = device.screenshot();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            // The circle has a radius of 30 and its centre near (90, 35); three pixels more leave
            // room for its soft rim. The rows stop at 100, where the other holes begin.
            if (Point{x - 90.0, y - 35.0}.length() > 33) {
                ASSERT_NEAR(screen.at(x, y).r, 0x33, 1) << "a seam or a trail at " << x << ", " << y;
            }
        }
    }
}

TEST_F(DrawingTest, TheLayerForHolesIsNoLargerThanTheyAreSideBySideWhereverTheyMove) {
    auto& veil = stage.add<InvertedMask>();
    veil.add<Quad>(200, 200, BLACK).setAlpha(0.8);
    veil.holes().add<Image>(plain(30, 30, RED)).setPosition(-10.5, 10.5);
    veil.holes().add<Image>(plain(60, 60, RED)).setPosition(100, 100);
    veil.holes().add<Image>(plain(90, 90, RED)).setPosition(130, 130);
    const auto layerSize = [&] {
        DrawList list;
        RenderBatch batch(list, {200, 200});
        stage.render(batch);
        return list.layerSize;
    };
    // A pixel more than each side, for a hole between whole pixels.
    EXPECT_EQ(layerSize(), (Size{183, 91}));
    veil.holes().childAt(1).setPosition(20.5, 150.25);
    // The hole now lies elsewhere and between pixels, yet the size stays, so moving holes need no
    // new layer.
    EXPECT_EQ(layerSize(), (Size{183, 91}));
}

TEST_F(DrawingTest, ParticlesFallOrCircleAsConfigured) {
    // With a limit of one particle and a life of two seconds, the first is still the only one
    // after a second, despite a rate of 60.
    const auto emitOne = [&](const std::string& motion, Rgb color) {
        const auto config = ParticleConfig::parse(
            R"({"maxParticles": 1, "emissionRate": 60, "lifespan": 2, "startSize": 10, "endSize": 10, )" + motion +
            "}");
        auto& system = stage.add<ParticleSystem>(config, plain(4, 4, color));
        system.setEmitter({100, 100});
        system.start();
    };
    // After a second it is 50 to the left, and has fallen by half of 100, to (50, 150).
    emitOne(R"("angle": 180, "speed": 50, "gravityY": 100)", RED);
    // Halfway through its life the radius is halfway from 80 to 40, so 60, and a quarter turn back
    // puts it straight above the emitter at (100, 40).
    emitOne(R"("emitterType": "radial", "maxRadius": 80, "minRadius": 40, "rotatePerSecond": -90)", GREEN);
    device.advance(1s);
    expectPixels({{50, 150, RED}, {100, 40, GREEN}, {100, 100, BLACK}});
}

TEST_F(DrawingTest, AThousandMovingSpritesOfOneAtlasAreOneDrawCall) {
    const Texture sheet = plain(64, 64, WHITE, 0.5);
    for (int index = 0; index < 1000; ++index) {
        auto& image = stage.add<Sprite>().add<Image>(sheet.subTexture({index % 8 * 8.0, 0, 8, 8}));
        // The largest colour, 999 times 16000, still fits into 24 bits.
        image.setColor(static_cast<Rgb>(index) * 16000);
        juggler().tween(image, 1s).moveTo({rng().next() * 400, rng().next() * 400}).to(Prop::rotation, index);
    }
    // Another texture in the middle of the thousand, wholly off the left of the screen: it has to
    // be left out before it can split the batch.
    stage.addChildAt(std::make_unique<Image>(plain(8, 8, RED)), 500).setX(-50);
    device.advance(0.5s);
    EXPECT_EQ(device.drawCalls(), 1);
}

TEST_F(DrawingTest, EveryKindOfTextureComesBackAfterALostContext) {
    const auto file = device.dataDirectory() / "sky.png";
    Bitmap(40, 40, {0xFF, 0xFF, 0xFF, 0x80}).savePng(file);
    // At scale 2 the 40 pixels are shown as 20. The change to the bitmap halves red, drops blue
    // and halves the alpha to a quarter, hence 204000 over black. It has to be made again when the
    // file is read back after a loss.
    const Texture sky = load(file, {2, [](Bitmap& bitmap) { bitmap.multiply(0.5, 1, 0, 0.5); }});
    EXPECT_EQ(sky.size(), (Size{20, 20}));
    stage.add<Image>(sky);

    Sprite card;
    card.add<Quad>(20, 10, RED);
    card.add<Image>(plain(20, 10, GREEN, 0.5)).setY(10);
    stage.add<Image>(Texture::fromObject(card, {20, 20})).setX(20);
    // The texture has to keep its content by itself, as the object it was drawn from is now empty.
    card.removeChildren();

    const Texture page = plain(20, 20, BLUE);
    stage.add<Image>(page).setX(40);
    // Draws the page before it is written to, so the write has to reach a texture already in use.
    expectPixels({{55, 15, BLUE}});
    page.write(Bitmap(10, 10, Pixel::of(WHITE)), 10, 10);
    // The same file without options, at full size and unchanged, so the two loads must not be
    // taken for one another.
    stage.add<Image>(load(file)).setX(60);

    // The first round checks the textures as they were made, the second after the GPU has lost
    // them.
    for (int round = 0; round < 2; ++round) {
        expectPixels(
            {{10, 10, 0x204000}, {30, 5, RED}, {30, 15, 0x008000}, {45, 5, BLUE}, {55, 15, WHITE}, {70, 10, 0x808080}});
        device.loseGpuContext();
    }
}

TEST_F(DrawingTest, AnUnloadedPictureComesBackWhenReloadedOrDrawn) {
    const auto file = device.dataDirectory() / "moon.png";
    Bitmap(20, 20, Pixel::of(WHITE)).savePng(file);
    const Texture moon = load(file);
    stage.add<Image>(moon);
    // Made from a bitmap in memory, so there is no file for it to come back from.
    const Texture shown = plain(20, 20, BLUE);
    stage.add<Image>(shown).setX(20);

    moon.unload();
    shown.unload();
    // Drawing alone brings both back, without a call to reload().
    expectPixels({{10, 10, WHITE}, {30, 10, BLUE}});

    moon.unload();
    bool back = false;
    moon.reload(device, [&] { back = true; });
    device.advanceFrames();
    EXPECT_TRUE(back);
    // With the file gone, the picture can only come from what reload() has already read.
    std::filesystem::remove(file);
    expectPixels({{10, 10, WHITE}});
}

// A large picture shown smaller is decoded at the size shown: the decoder averages its pixels rather than the GPU, and
// it lies where the picture decoded whole would.
TEST_F(DrawingTest, APartOfAPictureDecodedAtTheSizeShownLiesWhereTheWholeWould) {
    const auto file = device.runtime().contentDirectory() / "images/native/splash.webp";
    // The odd origin puts the part's corner at half a pixel on the screen, 801 / 2 - 350 = 50.5,
    // where an error in rounding the place would show.
    const Rect part{801, 901, 401, 400};
    constexpr double ZOOM = 0.5;
    const auto show = [&](const Texture& texture) {
        stage.removeChildren();
        auto& image = stage.add<Image>(texture);
        image.setScale(ZOOM);
        image.setPosition(-350, -400);
        return device.screenshot();
    };
    const Texture small = Texture::fromFilePart(file, part, ZOOM);
    // A texture of a part still reports the size of the whole picture, so both can be placed with
    // the same numbers.
    EXPECT_EQ(small.size(), Bitmap::measure(file));
    const Bitmap wanted = show(Texture::fromFilePart(file, part));
    const Bitmap seen = show(small);
    // In channel steps on average, within the part and clear of its edges.
    const auto difference = [&](int shift) {
        double sum = 0;
        int count = 0;
        // The part begins at 50.5 both ways and goes on past the screen, so a shift by one pixel
        // stays inside it.
        for (int y = 60; y < 140; ++y) {
            for (int x = 60; x < 140; ++x, ++count) {
                const Pixel one = wanted.at(x, y);
                const Pixel other = seen.at(x + shift, y);
                sum += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
            }
        }
        return sum / count / 3;
    };
    EXPECT_LT(difference(0), 2);
    // Proves that the check above can fail: if the picture were too smooth, a misplaced one would
    // pass as well.
    EXPECT_GT(std::min(difference(1), difference(-1)), 2) << "a shift by a pixel would show";
    EXPECT_EQ(seen.at(1, 1).rgb(), 0) << "nothing is decoded outside the part";
}

TEST_F(DrawingTest, APackedPictureIsDrawnAsItIsAndComesBack) {
    // Red above, and blue at half its strength below.
    std::vector<PackedPicture::Rgba> pixels(32 * 32, {0xFF, 0, 0, 0xFF});
    // Colours are already multiplied by their alpha. Over white, half of it is left beneath, hence
    // 7F7FFF.
    std::fill(pixels.begin() + 32 * 16, pixels.end(), PackedPicture::Rgba{0, 0, 0x80, 0x80});
    const auto file = device.dataDirectory() / "banner.ktx";
    std::ofstream(file, std::ios::binary) << PackedPicture::pack(pixels, 32, 32).file();
    const auto plainFile = device.dataDirectory() / "plain.ktx";
    std::ofstream(plainFile, std::ios::binary) << PackedPicture::plain(pixels, 32, 32).file();

    stage.add<Quad>(200, 200, WHITE);
    stage.add<Image>(plain(20, 20, GREEN));
    // Draws a frame before the packed picture is loaded, so that it joins a renderer already at
    // work.
    expectPixels({{10, 10, GREEN}});
    const Texture banner = load(file, {.scale = 2});
    EXPECT_EQ(banner.size(), (Size{16, 16}));
    stage.add<Image>(banner).setX(20);
    // Sits after the packed picture in drawing order, so ordinary textures are drawn on both sides
    // of it.
    stage.add<Image>(plain(20, 20, BLUE)).setX(40);
    stage.add<Image>(load(plainFile, {.scale = 2})).setX(60);

    const auto expectAll = [&] {
        expectPixels(
            {{10, 10, GREEN}, {28, 4, RED}, {28, 12, 0x7F7FFF}, {50, 10, BLUE}, {68, 4, RED}, {68, 12, 0x7F7FFF}});
    };
    for (int round = 0; round < 2; ++round) {
        expectAll();
        device.loseGpuContext();
    }
    banner.unload();
    bool back = false;
    banner.reload(device, [&] { back = true; });
    device.advanceFrames();
    EXPECT_TRUE(back);
    // From here on the picture has to come from what reload() brought back, not from the disk.
    std::filesystem::remove(file);
    expectAll();
}

TEST_F(DrawingTest, APackedPictureIsDrawnOnlyWhereItIsNotClearAndLooksTheSame) {
    // Two dots in a clear field, one at the picture's edge: enlarged between pixels, filtering spreads each a texel.
    constexpr int WIDTH = 96, HEIGHT = 64;
    // A scale that is no whole number, with a position between pixels, makes filtering mix
    // neighbouring texels, so a picture trimmed too closely would lose its soft rim.
    constexpr double SCALE = 1.97;
    std::vector<PackedPicture::Rgba> pixels(WIDTH * HEIGHT);
    for (int y = 20; y < 24; ++y)
        for (int x = 30; x < 32; ++x)
            pixels[y * WIDTH + x] = {0xFF, 0, 0, 0xFF};
    for (int y = 61; y < 64; ++y)
        pixels[y * WIDTH] = {0, 0x80, 0, 0x80};
    const PackedPicture packed = PackedPicture::pack(pixels, WIDTH, HEIGHT);
    const auto file = device.dataDirectory() / "dots.ktx";
    std::ofstream(file, std::ios::binary) << packed.file();
    // The same pixels as the GPU unpacks them, which are drawn whole.
    const auto plainFile = device.dataDirectory() / "plain.ktx";
    std::ofstream(plainFile, std::ios::binary) << PackedPicture::plain(packed.unpack(), WIDTH, HEIGHT).file();

    stage.add<Quad>(200, 200, BLUE);
    const auto seen = [&](const std::filesystem::path& shown) {
        auto& image = stage.add<Image>(load(shown));
        image.setScale(SCALE);
        image.setPosition(3.3, 5.6);
        auto seenAndArea = shownWithArea(image);
        // Taken off again so that the next picture is drawn over the same blue alone.
        image.removeFromParent();
        return seenAndArea;
    };
    const auto [trimmed, trimmedArea] = seen(file);
    const auto [whole, wholeArea] = seen(plainFile);
    // The unpacked file is drawn as a full rectangle, about 23844 pixels; the packed one needs an
    // eighth of that.
    EXPECT_NEAR(wholeArea, WIDTH * HEIGHT * SCALE * SCALE, 1);
    // Three squares of 16 pixels: the dot beside an edge between two squares reaches into both.
    EXPECT_NEAR(trimmedArea, 3 * 16 * 16 * SCALE * SCALE, 1);
    EXPECT_LE(worstDifference(trimmed, whole), 2);
    // Guards against both pictures being empty and so alike. The point is (64 - 3.3) / 1.97 = 30.8
    // across and 21.5 down in the picture, inside the red dot.
    EXPECT_EQ(trimmed.at(64, 48).rgb(), RED) << "the dot is drawn";
}

TEST_F(DrawingTest, WhatAnOpaquePictureDrawnLaterHidesIsLeftOutAndNothingChanges) {
    // A red window in a frame of half-clear green over a clear margin, in flat colours that any GPU unpacks exactly.
    constexpr int WIDTH = 160, HEIGHT = 128, FRAME = 16;
    std::vector<PackedPicture::Rgba> pixels(WIDTH * HEIGHT);
    for (int y = 8; y < HEIGHT - 8; ++y)
        for (int x = 8; x < WIDTH - 8; ++x) {
            // The clear margin is 8 wide and the green frame another 8, so no square of 16 is
            // wholly clear. Nothing is trimmed for being clear, and a difference in area comes
            // from hiding alone.
            const bool inside = x >= FRAME && x < WIDTH - FRAME && y >= FRAME && y < HEIGHT - FRAME;
            pixels[y * WIDTH + x] =
                inside ? PackedPicture::Rgba{0xFF, 0, 0, 0xFF} : PackedPicture::Rgba{0, 0x80, 0, 0x80};
        }
    const PackedPicture packed = PackedPicture::pack(pixels, WIDTH, HEIGHT);
    const auto file = device.dataDirectory() / "window.ktx";
    std::ofstream(file, std::ios::binary) << packed.file();
    const auto plainFile = device.dataDirectory() / "plain.ktx";
    std::ofstream(plainFile, std::ios::binary) << PackedPicture::plain(packed.unpack(), WIDTH, HEIGHT).file();
    // Below it, a picture of which every pixel differs, enlarged between pixels. A clear corner keeps it from hiding.
    Bitmap gradient(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            gradient.at(x, y) = Pixel::of(static_cast<Rgb>(x * 4 << 16 | y * 4 << 8 | 0x40));
    gradient.at(0, 0) = {};
    const Texture below = Texture::fromBitmap(gradient);
    // The window's inner edge falls on whole pixels, where a cell of the hidden ones may begin.
    constexpr double SCALE = 1.25;
    // Squares of 16 pixels whose neighbouring blocks are all opaque too: 96 by 64 pixels of the window.
    constexpr double HIDDEN_SQUARES = 96 * 64 * SCALE * SCALE;

    // A change made to the window once it is in place, and whether the window may then still hide
    // what is below it.
    struct Case {
        const char* what;
        std::function<void(DisplayObject& window)> change;
        bool hides;
    };
    const Case cases[]{
        {"upright", [](DisplayObject&) {}, true},
        {"faded", [](DisplayObject& window) { window.setAlpha(0.99); }, false},
        {"turned", [](DisplayObject& window) { window.setRotation(0.01); }, false},
        {"below the other", [](DisplayObject& window) { window.parent()->addChildAt(window, 0); }, false},
    };
    // A window that is faded, turned or itself at the bottom must not hide anything, so both files
    // have to give the same area.
    for (const auto& [what, change, hides] : cases) {
        SCOPED_TRACE(what);
        const auto seen = [&](const std::filesystem::path& shown) {
            auto& under = stage.add<Image>(below);
            under.setScale(3.1);
            under.setPosition(1.4, 2.2);
            auto& window = stage.add<Image>(load(shown));
            window.setScale(SCALE);
            window.setPosition(20, 28);
            change(window);
            // Measures the whole stage, as the saving is in the picture below and not in the
            // window.
            auto seenAndArea = shownWithArea(stage);
            stage.removeChildren();
            return seenAndArea;
        };
        const auto [trimmed, trimmedArea] = seen(file);
        const auto [whole, wholeArea] = seen(plainFile);
        // The squares that hide, less the whole pixels and cells that they wholly cover.
        if (hides) {
            // Of the 9600 pixels that may be hidden, some are lost to rounding inwards to whole
            // pixels and cells; at least 5760 have to be saved, and more than 9600 would mean a
            // hole.
            EXPECT_GT(wholeArea - trimmedArea, 0.6 * HIDDEN_SQUARES);
            EXPECT_LE(wholeArea - trimmedArea, HIDDEN_SQUARES);
        } else {
            EXPECT_NEAR(wholeArea, trimmedArea, 0.5);
        }
        // Unpacked by the GPU, the blocks may round a colour otherwise; a hole would show the gradient or nothing.
        EXPECT_LE(worstDifference(trimmed, whole), 2);
    }
}

TEST_F(DrawingTest, PicturesWantedTogetherReachTheGpuInOneFrameWhileThatIsAllowed) {
    // Five of 2 MB: more than may lie read ahead of the GPU, or be put on it in a frame, at other times.
    const std::vector<PackedPicture::Rgba> pixels(1024 * 512, {0x20, 0x40, 0x60, 0xFF});
    std::vector<std::filesystem::path> files;
    for (int picture = 0; picture < 5; ++picture) {
        files.push_back(device.dataDirectory() / fmt::format("part{}.ktx", picture));
        std::ofstream(files.back(), std::ios::binary) << PackedPicture::plain(pixels, 1024, 512).file();
    }
    device.screenshot(); // which makes the renderer
    const auto framesToLoad = [&](std::size_t moreAtOnce) {
        // Held until the lambda returns, so the last run, without an allowance, also shows that
        // the extra room ends with the handle.
        const std::shared_ptr<void> allowance = moreAtOnce > 0 ? Texture::loadMoreAtOnce(moreAtOnce) : nullptr;
        std::size_t loaded = 0;
        for (const auto& file : files)
            Texture::load(device, file, {}, [&](Texture texture) { loaded += texture ? 1 : 0; });
        int frames = 0;
        // Gives up after ten frames, so a picture that does not arrive cannot hang the test.
        for (; loaded < files.size() && frames < 10; ++frames)
            device.advanceFrames();
        return frames;
    };
    EXPECT_GT(framesToLoad(0), 1);
    EXPECT_EQ(framesToLoad(4 << 20), 1);
    EXPECT_GT(framesToLoad(0), 1) << "the allowance outlived its handle";
}

TEST_F(DrawingTest, AFileThatIsNoPictureGivesNoTexture) {
    // Opening the stream is enough to make a file of no length.
    const std::ofstream empty(device.dataDirectory() / "empty.png");
    std::ofstream(device.dataDirectory() / "text.png") << "Boo!";
    std::ofstream(device.dataDirectory() / "text.ktx") << "Boo!";
    // A name without a file, a file without content and one with the wrong content all have to
    // call back with an empty texture; without the callback, load() would throw.
    for (const char* name : {"missing.png", "empty.png", "text.png", "missing.ktx", "text.ktx"})
        EXPECT_FALSE(load(device.dataDirectory() / name)) << name;
}

} // namespace
} // namespace hd
