/*
 * Checks how text is broken into lines, fitted to its room, drawn and sorted. Layout tests turn a
 * TextLayout back into strings and compare them with the expected lines, while drawing tests put
 * TextFields on a test device's stage and examine screenshots. Room widths are mostly measured
 * from sample strings in the fixture's own format, so expectations do not depend on exact font
 * metrics. The text locale is shared by the whole process, so the test that changes it sets it
 * back.
 */
#include "platform/display/text/Fonts.h"
#include "platform/display/text/TextField.h"
#include "platform/display/text/Unicode.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using testing::ElementsAre;

// Rebuilds each line from the characters of its glyphs, so it shows what the layout kept, not what
// it was given: the blank at which a line was broken is gone, an empty line is an empty string,
// and an added ellipsis appears.
std::vector<std::string> linesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines()) {
        std::u32string characters;
        std::ranges::transform(line.glyphs, std::back_inserter(characters), &TextLayout::Glyph::character);
        lines.push_back(unicode::encode(characters));
    }
    return lines;
}

// The family is registered before a test's body runs, so "Sans" can be used from its first line
// on.
class TextTest : public testing::Test {
protected:
    TextTest() { Fonts::registerFamily("Sans", "OpenSans-Regular.ttf", "OpenSans-Bold.ttf"); }

    // Laid out without a width limit. It reads the format at the time of the call, so a test that
    // changes the format gets other widths from then on.
    double widthOf(std::string_view text) const { return TextLayout{text, format}.size().width; }

    /// The rectangle around the pixels that are at least this bright, and their number.
    std::pair<Rect, int> ink(int brightness = 1) {
        const Bitmap screen = device.screenshot();
        std::optional<Rect> box;
        int count = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                // Green alone stands for brightness, so pure red text does not count as ink.
                if (screen.at(x, y).g >= brightness) {
                    const Rect pixel = Rect::between(x, y, x + 1, y + 1);
                    // The first pixel starts the box. Starting from an empty rectangle at the
                    // origin could stretch it to the corner of the screen.
                    box = box.value_or(pixel).united(pixel);
                    ++count;
                }
            }
        }
        return {box.value_or(Rect{}), count};
    }

    TestDevice device{{.screen = {400, 300}}};
    TextFormat format{.font = "Sans", .size = 20};
};

TEST_F(TextTest, WrapsWhereTheScriptAllows) {
    // The width has room for the "t" of "three" but not for the word, so the break falls back to
    // the blank before it.
    EXPECT_THAT(linesOf({"one two three\n\nfour", format, widthOf("one two t")}),
                ElementsAre("one two", "three", "", "four"));
    // A text exactly as wide as its room must not wrap.
    EXPECT_THAT(linesOf({"one two", format, widthOf("one two")}), ElementsAre("one two"));
    // Without blanks, and never a full stop at the start of a line.
    EXPECT_THAT(linesOf({"幽灵和瓶子。老鼠", format, widthOf("幽灵和瓶子")}), ElementsAre("幽灵和瓶", "子。老鼠"));
    // With no place to break, the word is cut where the width runs out.
    EXPECT_THAT(linesOf({"mmmmm", format, widthOf("mm")}), ElementsAre("mm", "mm", "m"));
    // Even without any width a line takes one character, so the layout still gets through the
    // text.
    EXPECT_THAT(linesOf({"ab", format, 0}), ElementsAre("a", "b"));
    EXPECT_EQ(TextLayout("", format).size(), Size{});
}

TEST_F(TextTest, GivesAShortLastWordOfEachParagraphCompany) {
    struct Case {
        const char* text;
        const char* fits; ///< the widest line
        std::vector<std::string> lines;
    };
    // In the first two cases "Micro" would fit on the long line, but "Hei." would then stand
    // alone, so "Micro" moves down to it. In the last, "Hinterhaus Hi" is wider than the limit "a
    // Hinterhaus", so moving the word would not help.
    const Case cases[] = {
        // In the middle of a text as at its end.
        {"Lettering: Open Sans and Micro Hei.\nThanks!",
         "Lettering: Open Sans and Micro",
         {"Lettering: Open Sans and", "Micro Hei.", "Thanks!"}},
        {"Thanks!\nLettering: Open Sans and Micro Hei.",
         "Lettering: Open Sans and Micro",
         {"Thanks!", "Lettering: Open Sans and", "Micro Hei."}},
        // A last word half as wide as the line before has company enough.
        {"Lettering: Open Sans and Micro Gespensterschloss",
         "Lettering: Open Sans and Micro",
         {"Lettering: Open Sans and Micro", "Gespensterschloss"}},
        // Where the two words do not fit on a line together, the short one stays alone.
        {"a Hinterhaus Hi", "a Hinterhaus", {"a Hinterhaus", "Hi"}},
    };
    for (const auto& [text, fits, lines] : cases) {
        const TextLayout layout{text, format, widthOf(fits)};
        EXPECT_THAT(linesOf(layout), testing::ElementsAreArray(lines)) << text;
        // Moving a word down must not lose the mark on the line that ends the paragraph.
        EXPECT_TRUE(layout.lines().back().endsParagraph) << text;
    }
}

TEST_F(TextTest, BreaksLinesAsTheLanguageDoes) {
    struct Case {
        const char* locale;
        const char* text;
        const char* fits; ///< the widest line
        std::vector<std::string> lines;
    };
    // The first and last cases differ in locale alone. The limit is one character short of the
    // whole text: Japanese moves the phrase "引き継ぎ" down complete, while German rules cut off its
    // last character. The long Korean word has seven syllables in a room for three, hence 3 + 3 +
    // 1.
    const Case cases[] = {
        // Between phrases: not within a word, where any two kana would do for the rules of all scripts.
        {"ja_JP", "プロフィール引き継ぎ", "プロフィール引き継", {"プロフィール", "引き継ぎ"}},
        {"ja_JP", "書き出し：プロフィール", "書き出し：プロ", {"書き出し：", "プロフィール"}},
        // Between words, not syllables; and a word too long for a line is still broken.
        {"ko_KR", "설정 언어 변경", "설정 언", {"설정", "언어", "변경"}},
        {"ko_KR", "프로필가져오기", "프로필", {"프로필", "가져오", "기"}},
        {"zh_CN", "幽灵和瓶子。老鼠", "幽灵和瓶子", {"幽灵和瓶", "子。老鼠"}},
        {"de_DE", "プロフィール引き継ぎ", "プロフィール引き継", {"プロフィール引き継", "ぎ"}},
    };
    for (const auto& [locale, text, fits, lines] : cases) {
        // Set before anything is measured or laid out, as line breaking depends on it.
        unicode::setTextLocale(locale);
        EXPECT_THAT(linesOf({text, format, widthOf(fits)}), testing::ElementsAreArray(lines)) << locale << " " << text;
    }
    unicode::setTextLocale("en_US");
}

TEST_F(TextTest, TakesEachGlyphFromAFaceThatHasIt) {
    // Latin and Cyrillic come from the registered family and Hangul from a fallback font. The byte
    // 0xFF never occurs in valid UTF-8, so it becomes the replacement character.
    const TextLayout layout{"aЯ한\xFF", format};
    const auto& glyphs = layout.lines().at(0).glyphs;
    EXPECT_EQ(glyphs.at(0).face->file().filename(), "OpenSans-Regular.ttf");
    EXPECT_EQ(glyphs.at(1).face, glyphs.at(0).face);
    EXPECT_EQ(glyphs.at(2).face->file().filename(), "wqy-microhei.ttc");
    EXPECT_EQ(glyphs.at(3).character, U'\uFFFD');

    const double regular = widthOf("Ghost");
    // Bold takes the second file registered for the family, whose letters are wider here.
    format.bold = true;
    EXPECT_GT(widthOf("Ghost"), regular);
}

TEST_F(TextTest, ShrinksAndThenAbbreviatesToKeepWithinItsRoom) {
    TextField field{"Einstellungen", format};
    const double natural = field.width();

    // At 80% of the natural width the single word is made smaller, not broken, although wrapping
    // is allowed. The small margin below allows for rounding.
    field.setRoom({natural * 0.8, 100}, Overflow::Wrap);
    EXPECT_THAT(linesOf(field.layout()), ElementsAre("Einstellungen"));
    EXPECT_LE(field.width(), natural * 0.8 + 0.01);

    // At 30%, shrinking alone is no longer enough, so the end gives way to an ellipsis.
    field.setRoom({natural * 0.3, 100}, Overflow::Shrink);
    EXPECT_THAT(linesOf(field.layout()), ElementsAre(testing::EndsWith("…")));
    EXPECT_LE(field.width(), natural * 0.3);

    field.setText("many words that need several lines");
    field.setRoom({120, 40}, Overflow::Wrap);
    EXPECT_LE(field.height(), 40);
}

// A column tries its rows at two widths in turn, with and without a scroll bar.
TEST_F(TextTest, IsSetForItsPresentRoomFormatAndTextAsTheRoomGoesBackAndForth) {
    auto& field = device.stage().add<TextField>("one two three", format);
    const Size wide{widthOf("one two three") + 20, 100};
    const Size narrow{widthOf("one two t"), 100};
    field.setRoom(wide);
    const Bitmap oneLine = device.screenshot();
    field.setRoom(narrow);
    EXPECT_THAT(linesOf(field.layout()), ElementsAre("one two", "three"));
    // Drawn while narrow, so that the next wide picture cannot simply be the first one left in
    // place.
    device.screenshot();
    field.setRoom(wide);
    EXPECT_TRUE(std::ranges::equal(device.screenshot().pixels(), oneLine.pixels()));

    // The text changes while the room is wide, so the lines remembered for the narrow room are out
    // of date and must not come back.
    field.setText("two one three");
    field.setRoom(narrow);
    EXPECT_THAT(linesOf(field.layout()), ElementsAre("two one", "three"));
    field.setRoom(wide);
    EXPECT_THAT(linesOf(field.layout()), ElementsAre("two one three"));

    // At half the size, the three words fit into the narrow room on one line.
    field.setFormat({.font = "Sans", .size = 10});
    field.setRoom(narrow);
    EXPECT_THAT(linesOf(field.layout()), ElementsAre("two one three"));
    field.setFormat(format);
    EXPECT_THAT(linesOf(field.layout()), ElementsAre("two one", "three"));
    // Two lines at the full size of 20: the text has wrapped and not shrunk.
    EXPECT_EQ(field.height(), 2 * format.size * TextLayout::LINE_HEIGHT);
}

TEST_F(TextTest, IsDrawnWithinItsBoundsAndStaysSharpWhenScaled) {
    auto& field = device.stage().add<TextField>("Hj漢H", format);
    field.setPosition(10, 20);
    // The threshold of 64 leaves out the faint pixels of smoothed edges, which may reach past the
    // bounds.
    EXPECT_TRUE(field.bounds().contains(ink(64).first));
    EXPECT_GT(ink().first.width, field.width() * 0.8);

    field.setScale(7);
    EXPECT_TRUE(field.bounds().contains(ink(64).first));
    EXPECT_GT(ink(250).second, ink().second * 0.6) << "a stretched small picture would be mostly gray";
}

TEST_F(TextTest, BatchesAndOutlivesAFullAtlasAndALostContext) {
    auto& first = device.stage().add<TextField>("Boo", format);
    const auto before = ink();
    auto& others = device.stage().add<Sprite>();
    for (int index = 0; index < 20; ++index) {
        others.add<TextField>(fmt::format("Игрок {}", index), TextFormat{.size = 10.0 + index, .color = 0xFF0000});
    }
    // Twenty-one fields of different sizes and two colours must still share one draw call.
    EXPECT_EQ(device.drawCalls(), 1);

    for (int size = 280; size < 290; ++size) {
        others.add<TextField>("WMQG漢字", TextFormat{.size = 1.0 * size});
    }
    // Drawing is what brings the large glyphs into the atlas; without this screenshot they would
    // never crowd it.
    device.screenshot();
    others.removeFromParent();
    device.loseGpuContext();
    EXPECT_EQ(ink(), before);
    // The trailing blank changes the text and forces a new layout, but adds no ink.
    first.setText("Boo ");
    EXPECT_EQ(ink(), before);
}

TEST_F(TextTest, ShowsAsItselfInTheFrameInWhichAnotherTextMakesTheAtlasGrow) {
    auto& first = device.stage().add<TextField>("Sprache", format);
    first.setPosition(13, 7);
    // Glyphs taller than the atlas's first strip; drawn after the first text.
    auto& second = device.stage().add<TextField>("Deutsch", TextFormat{.size = 150});
    second.setY(40);
    // Rounded up to whole pixels, since the right and bottom edges of the text may fall within
    // one.
    const Rect box = Rect::between(13, 7, std::ceil(first.bounds().right()), std::ceil(first.bounds().bottom()));
    // The first frame to show either text, so the atlas grows while the first one is already being
    // drawn.
    const Bitmap together = device.screenshot().cut(box);
    second.setVisible(false);
    const Bitmap alone = device.screenshot().cut(box);
    EXPECT_TRUE(std::ranges::equal(together.pixels(), alone.pixels()));
    // As the gallery compares them.
    EXPECT_TRUE(std::ranges::equal(device.screenshot(box).pixels(), alone.pixels()));
}

// Comparing bytes would fail each of the three orderings: "Ä" comes after "Z", "a" after "B", and
// "ґ" after "д". Folding turns "ß" into "ss".
TEST(UnicodeTest, OrdersAndFoldsAsReadersExpect) {
    EXPECT_LT(unicode::compare("Äpfel", "Birne", "de"), 0);
    EXPECT_LT(unicode::compare("apple", "Banana", "en"), 0);
    EXPECT_LT(unicode::compare("ґанок", "дім", "uk"), 0);
    EXPECT_EQ(unicode::foldCase("STRASSE Ёж"), unicode::foldCase("Straße ёЖ"));
}

} // namespace
} // namespace hd
