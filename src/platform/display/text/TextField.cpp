/*
 * Sets a text within a room and draws it from atlas glyphs. The setters only drop what no longer
 * holds; layout() then calls fit() on the next demand, which tries smaller sizes until the text
 * fits and evens out wrapped lines. Drawing picks a pixel size from the current transform, fetches
 * the glyphs again only if that size or the layout has changed, and scales them back to the
 * layout's points. The layout and glyphs of the setting before are kept, so that switching between
 * two formats or rooms costs nothing new.
 */
#include "platform/display/text/TextField.h"

#include "platform/display/RenderBatch.h"
#include "platform/display/text/Fonts.h"
#include "platform/display/text/Unicode.h"

namespace hd {
namespace {

/// A text shrinks in steps of a twentieth of its size, down to half.
constexpr double SHRINK_STEP = 0.05;
constexpr int SHRINK_STEPS = 10;
/// How far it shrinks merely to keep a long word whole.
constexpr int SHRINK_STEPS_FOR_A_WORD = 6;

/// Scaled text is drawn from a few sizes only, so that a zoom does not fill the atlas.
constexpr double SIZES_PER_DOUBLING = 6;
constexpr double LARGEST_PIXEL_SIZE = 320;

constexpr double UNDERLINE_DROP = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.06;

// The share of the spare width that goes to the left of a line or of the whole text.
double shareOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

bool fitsIn(const TextLayout& layout, Size room) {
    constexpr double TOLERANCE = 0.01;
    return layout.size().width <= room.width + TOLERANCE && layout.size().height <= room.height + TOLERANCE;
}

/// Whether the last line holds a single word, less than half as wide as the line above, which has more.
bool endsInALoneWord(const TextLayout& layout) {
    constexpr double SHORT = 0.5;
    const std::vector<TextLayout::Line>& lines = layout.lines();
    if (lines.size() < 2) {
        return false;
    }
    const auto words = [](const TextLayout::Line& line) {
        int count = 0;
        bool inWord = false;
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            const bool blank = glyph.character == U' ' || glyph.character == U'\n';
            count += !blank && !inWord;
            inWord = !blank;
        }
        return count;
    };
    const TextLayout::Line &last = lines.back(), &before = lines[lines.size() - 2];
    return words(last) == 1 && words(before) > 1 && last.width < SHORT * before.width;
}

// Whether the matrix does no more than move; the distance it moves is not looked at.
bool keepsPixels(const Matrix& matrix) {
    constexpr double TOLERANCE = 1e-6;
    return std::abs(matrix.a - 1) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d - 1) < TOLERANCE;
}

// Unscaled text keeps its size, to a quarter pixel. Otherwise the more strongly scaled axis
// counts, and the size is rounded up to the next of six steps per doubling, so that glyphs are
// shrunk rather than enlarged: size 16 at scale 1.5 is 24, which goes up to 2^(28/6), about 25.4,
// and is then rounded to 25.5.
double pixelSizeFor(double fontSize, const Matrix& matrix) {
    double size = fontSize;
    if (!keepsPixels(matrix)) {
        size *= std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
        size = std::exp2(std::ceil(std::log2(size) * SIZES_PER_DOUBLING) / SIZES_PER_DOUBLING);
    }
    return std::clamp(std::round(size * 4) / 4, 4.0, LARGEST_PIXEL_SIZE);
}

} // namespace

void TextField::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        forgetLayout();
        // The kept setting holds a layout of the old text, so it must not come back.
        previous_.reset();
    }
}

void TextField::setFormat(const TextFormat& format) {
    if (format != format_) {
        change(format, room_, overflow_);
    }
}

void TextField::setRoom(Size room, Overflow overflow) {
    if (room != room_ || overflow != overflow_) {
        change(format_, room, overflow);
    }
}

// Changing from room A to B and back to A, with a layout made each time, returns A's layout and
// keeps B's as the previous one. If no layout was made since the last change, there is nothing new
// to keep, and the older setting stays, so that setting a format and then a room does not lose it.
void TextField::change(const TextFormat& format, Size room, Overflow overflow) {
    std::optional<Setting> before = std::exchange(previous_, std::nullopt);
    if (layout_) {
        previous_ = Setting{format_, room_, overflow_, *std::move(layout_), std::move(glyphs_), glyphPixelSize_};
    }
    // Moving out of `layout_` leaves the optional filled with an emptied layout, so it has to be
    // reset here for layout() to build a new one.
    forgetLayout();
    glyphs_.clear();
    format_ = format;
    room_ = room;
    overflow_ = overflow;
    if (before && before->format == format_ && before->room == room_ && before->overflow == overflow_) {
        layout_ = std::move(before->layout);
        glyphs_ = std::move(before->glyphs);
        glyphPixelSize_ = before->glyphPixelSize;
    } else if (!previous_) {
        previous_ = std::move(before);
    }
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        layout_ = fit();
    }
    return *layout_;
}

void TextField::placeIn(const Rect& box) {
    const Size size = textSize();
    setPosition(box.x + (box.width - size.width) * shareOf(format_.align), box.y + (box.height - size.height) / 2);
}

std::optional<Rect> TextField::measureContent(const Matrix& matrix) const {
    return matrix.apply(Rect::of(textSize()));
}

void TextField::drawContent(RenderBatch& batch) {
    if (text_.empty() || !batch.canShow(Rect::of(textSize()))) {
        return;
    }
    const Matrix toPixels = batch.transform();
    fetchGlyphs(pixelSizeFor(layout().fontSize(), toPixels));
    const bool exact = keepsPixels(toPixels) && layout().fontSize() <= LARGEST_PIXEL_SIZE;
    // Glyphs of 25.5 pixels for a font size of 16 are drawn at 16 / 25.5 of their size. Above the
    // largest pixel size this factor exceeds 1 and the glyphs are enlarged.
    const double pointsPerPixel = exact ? 1 : layout().fontSize() / glyphPixelSize_;
    for (const auto& [glyph, pen] : glyphs_) {
        Point corner = pen + glyph.offset * pointsPerPixel;
        if (exact) {
            // The corner is rounded where it lands on the target, then the shift is taken off
            // again because the batch adds it. Glyph pixels so fall on whole pixels and stay
            // sharp.
            corner = {std::round(corner.x + toPixels.tx) - toPixels.tx,
                      std::round(corner.y + toPixels.ty) - toPixels.ty};
        }
        const Size size = glyph.texture.size() * pointsPerPixel;
        batch.draw(glyph.texture, {corner.x, corner.y, size.width, size.height}, {.color = format_.color});
    }
    if (format_.underline) {
        drawUnderline(batch);
    }
}

void TextField::forgetLayout() {
    layout_.reset();
    // pixelSizeFor() never returns less than 4, so 0 makes the next fetchGlyphs() fetch them all.
    glyphPixelSize_ = 0;
}

// Tries 100%, 95% and so on down to 50% of the size. The first layout that fits without splitting
// a word wins. One that fits only by splitting is held back while smaller sizes are tried down to
// 70%: at size 20 a split layout is used only if no size down to 14 keeps the words whole, and
// then at the size where it first fitted.
TextLayout TextField::fit() const {
    TextFormat format = format_;
    std::optional<TextLayout> withSplitWords;
    for (int step = 0; step <= SHRINK_STEPS; ++step) {
        format.size = format_.size * (1 - step * SHRINK_STEP);
        TextLayout layout{text_, format, overflow_ == Overflow::Wrap ? room_.width : TextLayout::NO_WRAP};
        if (fitsIn(layout, room_)) {
            if (!layout.splitsWords()) {
                return overflow_ == Overflow::Wrap ? evenOut(std::move(layout), format) : layout;
            }
            if (!withSplitWords) {
                withSplitWords = std::move(layout);
            }
        }
        if (withSplitWords && step >= SHRINK_STEPS_FOR_A_WORD) {
            return *withSplitWords;
        }
    }
    // Nothing fitted, and `format` is now at half the size: wrapped text may run out of its room,
    // other text is cut.
    return overflow_ == Overflow::Wrap ? TextLayout{text_, format, room_.width} : abbreviate(format);
}

TextLayout TextField::evenOut(TextLayout layout, const TextFormat& format) const {
    // A label or a message of a few lines is balanced. A paragraph longer than that, such as a line of the chat,
    // reads as well filled from the first unless its last word stands alone, and balancing costs a layout a step.
    constexpr std::size_t BALANCED_LINES = 4;
    const bool balanced = layout.lines().size() <= BALANCED_LINES || endsInALoneWord(layout);
    TextLayout even = balanced ? narrowest(std::move(layout), format) : std::move(layout);
    if (!endsInALoneWord(even)) {
        return even;
    }
    // Lines are filled from the first, so that the last word may find no company at any width: one more line, where
    // there is room for it, can give it some.
    const auto lines = static_cast<double>(even.lines().size());
    // A width at which one more line is likely: three lines of 120 hold about as much as four of
    // 90.
    TextLayout tried{text_, format, even.size().width * lines / (lines + 1)};
    if (static_cast<double>(tried.lines().size()) == lines + 1 && !tried.splitsWords() && fitsIn(tried, room_)) {
        TextLayout more = narrowest(std::move(tried), format);
        if (!endsInALoneWord(more)) {
            return more;
        }
    }
    return even;
}

// Halves the range between an even share of the width and the present width. `layout` is always
// the last one accepted, so the result keeps its line count, fits and splits no word. Three lines
// of 300 start with a range of 100 to 300, which eight steps bring down to less than a point.
TextLayout TextField::narrowest(TextLayout layout, const TextFormat& format) const {
    constexpr int STEPS = 8; ///< of halving, which comes within a few points
    const auto lines = static_cast<double>(layout.lines().size());
    if (lines < 2) {
        return layout;
    }
    double narrow = layout.size().width / lines, wide = layout.size().width;
    for (int step = 0; step < STEPS; ++step) {
        const double middle = (narrow + wide) / 2;
        TextLayout tried{text_, format, middle};
        if (static_cast<double>(tried.lines().size()) == lines && !tried.splitsWords() && fitsIn(tried, room_)) {
            wide = middle;
            layout = std::move(tried);
        } else {
            narrow = middle;
        }
    }
    return layout;
}

TextLayout TextField::abbreviate(const TextFormat& format) const {
    if (TextLayout whole{text_, format}; whole.size().width <= room_.width) {
        return whole;
    }
    const std::u32string characters = unicode::decode(text_);
    const auto cutAt = [&](std::size_t end) {
        return TextLayout{unicode::encode(characters.substr(0, end) + U'\u2026'), format};
    };
    const std::vector<std::size_t> ends = unicode::characterBreaks(characters);
    // The search relies on the width growing with the cut, and lays out only a few candidates
    // instead of one for every break. If not even the first cut fits, the ellipsis stands alone,
    // whatever its width.
    const auto tooLong =
        std::ranges::partition_point(ends, [&](std::size_t end) { return cutAt(end).size().width <= room_.width; });
    return cutAt(tooLong == ends.begin() ? 0 : *std::prev(tooLong));
}

// Lines are aligned within the widest line, not within the room: a centred line of 60 in a text of
// 100 starts at 20.
Point TextField::penAtStartOf(std::size_t line) const {
    const TextLayout& set = layout();
    return {(set.size().width - set.lines()[line].width) * shareOf(format_.align),
            static_cast<double>(line) * set.lineHeight() + set.fontSize() * TextLayout::BASELINE};
}

void TextField::fetchGlyphs(double pixelSize) {
    // The atlas is asked again only after a change of size or layout, not in every frame.
    if (std::exchange(glyphPixelSize_, pixelSize) == pixelSize) {
        return;
    }
    glyphs_.clear();
    for (std::size_t line = 0; line < layout().lines().size(); ++line) {
        const Point start = penAtStartOf(line);
        for (const TextLayout::Glyph& set : layout().lines()[line].glyphs) {
            if (set.face == nullptr) {
                continue;
            }
            if (GlyphAtlas::Glyph glyph = Fonts::atlas().glyph(*set.face, set.character, pixelSize); glyph.texture) {
                glyphs_.push_back({std::move(glyph), start + Point{set.x, 0}});
            }
        }
    }
}

void TextField::drawUnderline(RenderBatch& batch) const {
    const double size = layout().fontSize();
    // At least one unit thick, and whole: size 16 gives 1, size 40 gives 2.
    const double thickness = std::max(1.0, std::round(size * UNDERLINE_THICKNESS));
    for (std::size_t line = 0; line < layout().lines().size(); ++line) {
        const Point start = penAtStartOf(line);
        batch.fill({start.x, start.y + size * UNDERLINE_DROP, layout().lines()[line].width, thickness},
                   {.color = format_.color});
    }
}

} // namespace hd
