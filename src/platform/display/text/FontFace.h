#pragma once

#include "platform/display/Bitmap.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

namespace hd {

/// One font file, opened when it is first asked. Its measures are shares of the font size and are not hinted, so
/// a text wraps in the same places however large it is drawn.
class FontFace {
public:
    /// A white picture of a glyph, and its top left corner as seen from the pen on the baseline.
    struct Drawing {
        Bitmap bitmap;
        Point offset;
    };

    explicit FontFace(std::filesystem::path file);
    ~FontFace();

    const std::filesystem::path& file() const { return file_; }

    /// How far the glyph moves the pen; nothing when the face has no such glyph.
    std::optional<double> advance(char32_t character);
    double kerning(char32_t left, char32_t right);

    /// Of size 0 for a glyph without ink. The size is honoured to a quarter of a pixel.
    Drawing draw(char32_t character, double pixelSize);

private:
    class OpenFont;

    OpenFont& ruler();

    std::filesystem::path file_;
    std::unique_ptr<OpenFont> ruler_;
    std::unique_ptr<OpenFont> pen_;
    std::unordered_map<char32_t, std::optional<double>> advances_;
};

} // namespace hd
