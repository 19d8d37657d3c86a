/*
 * Breaks a text into lines of placed glyphs. Each paragraph, ended by a line feed, is first shaped
 * as one endless line; any stretch of it can then be measured from the positions of its ends.
 * Lines are filled greedily at word breaks, and at character breaks where a word alone is too
 * wide. A last word left alone may then be given company, before the stretches are copied out as
 * lines that start at 0. The size is the widest line by the number of lines.
 */
#include "platform/display/text/TextLayout.h"

#include "platform/display/text/Fonts.h"
#include "platform/display/text/Unicode.h"

#include <span>

namespace hd {
namespace {

using Glyph = TextLayout::Glyph;
using Run = std::span<const Glyph>;

/// A text that is given its own measured width must not wrap for a rounding error.
constexpr double TOLERANCE = 0.001;
constexpr char32_t REPLACEMENT = U'\uFFFD';

Glyph glyphFor(char32_t character, const TextFormat& format) {
    // Control characters get no face and are not replaced by a visible sign.
    if (character < U' ') {
        return {.character = character};
    }
    for (const char32_t shown : {character, REPLACEMENT}) {
        if (FontFace* face = Fonts::faceFor(shown, format)) {
            // The advance can be read unchecked, since faceFor() returns only faces that have one
            // for the character.
            return {.face = face, .character = shown, .advance = *face->advance(shown) * format.size};
        }
    }
    return {.character = character};
}

/// The glyphs on one endless line.
std::vector<Glyph> shape(std::u32string_view text, const TextFormat& format) {
    std::vector<Glyph> glyphs;
    for (const char32_t character : text) {
        Glyph glyph = glyphFor(character, format);
        if (!glyphs.empty()) {
            const Glyph& before = glyphs.back();
            glyph.x = before.x + before.advance;
            // Kerning is a matter between glyphs of one face; where a substitute face begins or
            // ends there is none.
            if (glyph.face != nullptr && glyph.face == before.face) {
                glyph.x += glyph.face->kerning(before.character, glyph.character) * format.size;
            }
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

Run withoutTrailingBlanks(Run run) {
    while (!run.empty() && run.back().character == U' ') {
        run = run.first(run.size() - 1);
    }
    return run;
}

double widthOf(Run run) {
    // A run that starts at 30 and ends with a glyph at 50 of advance 8 is 28 wide.
    return run.empty() ? 0 : run.back().x + run.back().advance - run.front().x;
}

TextLayout::Line lineOf(Run run) {
    TextLayout::Line line{{run.begin(), run.end()}, widthOf(run)};
    for (Glyph& glyph : line.glyphs) {
        // Only the line's own copy is shifted; the shaped paragraph keeps its positions for the
        // lines that follow.
        glyph.x -= run.front().x;
    }
    return line;
}

/// The furthest of the breaks up to which a line from `start` fits; `start` when there is none.
std::size_t furthestFit(Run glyphs, std::size_t start, std::span<const std::size_t> breaks, double width) {
    std::size_t end = start;
    // The breaks must be in ascending order. Blanks at the end do not count towards the width, so
    // a space may hang over the edge without pushing its word down.
    for (auto next = std::ranges::upper_bound(breaks, start); next != breaks.end(); ++next) {
        if (widthOf(withoutTrailingBlanks(glyphs.subspan(start, *next - start))) > width + TOLERANCE) {
            break;
        }
        end = *next;
    }
    return end;
}

bool isBlank(const Glyph& glyph) {
    return glyph.character == U' ';
}

int wordsIn(Run run) {
    int count = 0;
    bool inWord = false;
    for (const Glyph& glyph : run) {
        count += !isBlank(glyph) && !inWord;
        inWord = !isBlank(glyph);
    }
    return count;
}

/// Moves the last line's start back by a word where that line would hold a single word, less than half as wide as
/// the line before, which has more, and the two words fit on a line.
void keepLastWordCompany(Run glyphs, std::span<const std::size_t> breaks, double width,
                         std::vector<std::size_t>& ends) {
    constexpr double SHORT = 0.5;
    if (ends.size() < 2) {
        return;
    }
    // The end of the last line but one is also the start of the last, so changing this one entry
    // moves the word out of one line and into the other.
    std::size_t& lastStart = ends[ends.size() - 2];
    const std::size_t beforeStart = ends.size() > 2 ? ends[ends.size() - 3] : 0;
    const Run last = withoutTrailingBlanks(glyphs.subspan(lastStart));
    const Run before = withoutTrailingBlanks(glyphs.subspan(beforeStart, lastStart - beforeStart));
    if (wordsIn(last) != 1 || wordsIn(before) < 2 || widthOf(last) >= SHORT * widthOf(before)) {
        return;
    }
    for (auto at = std::ranges::lower_bound(breaks, lastStart); at != breaks.begin();) {
        const std::size_t start = *--at;
        // The line before must keep at least something of its own.
        if (start <= beforeStart) {
            return;
        }
        // A break that does not follow a blank, such as one after a hyphen, is passed over, so
        // that a whole word moves. In "one two three" and "four" the last start goes from 14 back
        // to 8, which gives "one two" and "three four". If the longer line would be too wide, all
        // stays as it was.
        if (isBlank(glyphs[start - 1])) {
            if (widthOf(withoutTrailingBlanks(glyphs.subspan(start))) <= width + TOLERANCE) {
                lastStart = start;
            }
            return;
        }
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, double wrapWidth) : fontSize_(format.size) {
    const std::u32string characters = unicode::decode(text);
    // Going on while `start` equals the length gives a text that ends in a line feed an empty last
    // line: "a\n" has two lines. An empty text has none, and a height of 0.
    for (std::size_t start = 0; !characters.empty() && start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(std::u32string_view{characters}.substr(start, end - start), format, wrapWidth);
        start = end + 1;
    }
    size_.height = static_cast<double>(lines_.size()) * lineHeight();
    for (const Line& line : lines_) {
        size_.width = std::max(size_.width, line.width);
    }
}

void TextLayout::addParagraph(std::u32string_view text, const TextFormat& format, double wrapWidth) {
    const std::vector<Glyph> glyphs = shape(text, format);
    // An empty paragraph comes through here too, and still takes up a line.
    if (glyphs.empty() || widthOf(glyphs) <= wrapWidth + TOLERANCE) {
        lines_.push_back(lineOf(glyphs));
        lines_.back().endsParagraph = true;
        return;
    }
    // There is one glyph for each character, so these break positions in the text serve as glyph
    // positions as well.
    const std::vector<std::size_t> words = unicode::lineBreaks(text);
    const std::vector<std::size_t> characters = unicode::characterBreaks(text);
    std::vector<std::size_t> ends;
    bool splitsAWord = false;
    for (std::size_t start = 0; start < glyphs.size(); start = ends.back()) {
        std::size_t end = furthestFit(glyphs, start, words, wrapWidth);
        if (end == start) {
            splitsAWord = true;
            // At least one character is taken even if it is wider than the line, or the loop would
            // never advance. This relies on the character breaks including the end of the text.
            end = std::max(furthestFit(glyphs, start, characters, wrapWidth),
                           *std::ranges::upper_bound(characters, start));
        }
        ends.push_back(end);
    }
    // Once a word has been split, a line may start in the middle of it, so the lines are left as
    // they were filled.
    if (!splitsAWord) {
        keepLastWordCompany(glyphs, words, wrapWidth, ends);
    }
    // One split word in any paragraph marks the whole layout, which makes TextField try a smaller
    // size.
    splitsWords_ = splitsWords_ || splitsAWord;
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        lines_.push_back(lineOf(withoutTrailingBlanks(Run{glyphs}.subspan(start, end - start))));
        start = end;
    }
    lines_.back().endsParagraph = true;
}

} // namespace hd
