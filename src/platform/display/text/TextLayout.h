#pragma once

#include "platform/display/text/TextFormat.h"

#include <limits>
#include <string_view>
#include <vector>

namespace hd {

class FontFace;

/// A text set in lines: where each glyph stands and how much room the whole takes.
class TextLayout {
public:
    static constexpr double NO_WRAP = std::numeric_limits<double>::infinity();
    /// As shares of the font size. They are the same for all faces, so that a menu keeps its shape in every script.
    static constexpr double LINE_HEIGHT = 1.2;
    static constexpr double BASELINE = 0.95;

    struct Glyph {
        FontFace* face = nullptr; ///< none for what is not drawn
        char32_t character = 0;
        double x = 0; ///< of the pen, from the start of its line
        double advance = 0;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        double width = 0;
        /// Whether a line feed or the end of the text follows.
        bool endsParagraph = false;
    };

    TextLayout() = default;
    /// Lines end at line feeds, and before they grow wider than `wrapWidth`: where the script allows it, or else
    /// within a word that is too long for a line of its own. A short last word of a paragraph is given the word
    /// before it for company, where the two fit on a line.
    TextLayout(std::string_view text, const TextFormat& format, double wrapWidth = NO_WRAP);

    /// An empty text has no lines.
    const std::vector<Line>& lines() const { return lines_; }
    double fontSize() const { return fontSize_; }
    double lineHeight() const { return fontSize_ * LINE_HEIGHT; }
    Size size() const { return size_; }
    /// Whether a word had to be broken in two.
    bool splitsWords() const { return splitsWords_; }

private:
    void addParagraph(std::u32string_view text, const TextFormat& format, double wrapWidth);

    std::vector<Line> lines_;
    double fontSize_ = 0;
    /// Asked for each time the text is drawn.
    Size size_;
    bool splitsWords_ = false;
};

} // namespace hd
