#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/text/GlyphAtlas.h"
#include "platform/display/text/TextLayout.h"

namespace hd {

/// What becomes of a text that is wider than its room. One that is too high is made smaller in either case.
enum class Overflow {
    Wrap,
    /// Stays on its lines and is made smaller; what does not fit even then is cut off with an ellipsis.
    Shrink
};

/// Shows a text from the origin, as large as the text is, and sharp at any scale.
class TextField : public DisplayObject {
public:
    static constexpr Size ANY_ROOM{TextLayout::NO_WRAP, TextLayout::NO_WRAP};

    TextField(std::string text, TextFormat format) : text_(std::move(text)), format_(std::move(format)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    /// The size that the text keeps within. A text that wraps onto a few lines is broken at the narrowest width that
    /// takes no more of them, so that they come out even; no wrapped text leaves a word alone on its last line.
    void setRoom(Size room, Overflow overflow = Overflow::Wrap);

    const TextLayout& layout() const;
    Size textSize() const { return layout().size(); }
    /// Stands the text in `box`: across as its format's alignment says, and midway between top and bottom.
    void placeIn(const Rect& box);

    std::string shownText() const override { return text_; }

protected:
    std::optional<Rect> measureContent(const Matrix& matrix) const override;
    void drawContent(RenderBatch& batch) override;

private:
    struct PlacedGlyph {
        GlyphAtlas::Glyph glyph;
        Point pen;
    };
    /// A text set for a format and a room, and its glyphs once it has been drawn.
    struct Setting {
        TextFormat format;
        Size room;
        Overflow overflow;
        TextLayout layout;
        std::vector<PlacedGlyph> glyphs;
        double glyphPixelSize;
    };

    void forgetLayout();
    /// Takes a new format or room, and the text as it was set for them last if they are those before the present ones.
    void change(const TextFormat& format, Size room, Overflow overflow);
    TextLayout fit() const;
    /// The same text in as many lines, or one more where that keeps a word from standing alone on the last.
    TextLayout evenOut(TextLayout layout, const TextFormat& format) const;
    /// The same text in as many lines, each as little wider than the others as can be.
    TextLayout narrowest(TextLayout layout, const TextFormat& format) const;
    TextLayout abbreviate(const TextFormat& format) const;
    Point penAtStartOf(std::size_t line) const;
    void fetchGlyphs(double pixelSize);
    void drawUnderline(RenderBatch& batch) const;

    std::string text_;
    TextFormat format_;
    Size room_ = ANY_ROOM;
    Overflow overflow_ = Overflow::Wrap;
    mutable std::optional<TextLayout> layout_;
    std::vector<PlacedGlyph> glyphs_;
    double glyphPixelSize_ = 0;
    /// The setting before the present one. A column that fits its rows with and without a scroll bar lays each of
    /// them out at two widths in turn, which so costs no more than laying out one.
    std::optional<Setting> previous_;
};

} // namespace hd
