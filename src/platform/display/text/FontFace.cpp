/*
 * Opens a font file through SDL_ttf up to twice, each time on first need. One copy stays at 1024
 * pixels and yields advances and kernings as shares of the font size; the other is resized for
 * each glyph that is drawn, so that drawing never disturbs the measuring. Advances are remembered
 * per character, while kernings and drawings are worked out again at every call. A drawn glyph is
 * cut down to its inked pixels and returned with the way from the pen to that cut.
 */
#include "platform/display/text/FontFace.h"

#include "platform/core/Handle.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace hd {
namespace {

/// Measures are taken at a size at which whole pixels are exact enough.
constexpr double RULER_SIZE = 1024;
/// At this resolution a typographer's point is a quarter of a pixel.
constexpr unsigned QUARTER_PIXEL_DPI = 18;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

std::uint8_t coverageAt(const SDL_Surface& surface, int x, int y) {
    // Rows lie `pitch` bytes apart, which can be more than the width where rows are padded.
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

SDL_Rect inkOf(const SDL_Surface& surface) {
    std::vector<SDL_Point> inked;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverageAt(surface, x, y) != 0) {
                inked.push_back({x, y});
            }
        }
    }
    SDL_Rect ink{};
    if (!inked.empty()) {
        // The rectangle includes both outermost pixels: ink in columns 3 to 7 gives x = 3 and w =
        // 5. Without ink it keeps its size of 0, from which draw() makes an empty bitmap.
        SDL_EnclosePoints(inked.data(), static_cast<int>(inked.size()), nullptr, &ink);
    }
    return ink;
}

} // namespace

/// An open font at one size.
class FontFace::OpenFont {
public:
    OpenFont(const std::filesystem::path& file, double pixelSize) {
        // SDL_ttf counts these calls, so each open font holds one and gives it back in its
        // destructor. The destructor does not run when the constructor throws, hence the separate
        // TTF_Quit() below.
        TTF_Init();
        font_ = TTF_OpenFont(file.c_str(), 1);
        if (font_ == nullptr) {
            const std::string reason = TTF_GetError();
            TTF_Quit();
            throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file.string(), reason));
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
        resize(pixelSize);
    }
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;
    ~OpenFont() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    TTF_Font* get() const { return font_; }

    void resize(double pixelSize) {
        // A size of 12.3 becomes 49 quarters, set as 49 points at 18 dpi, which is 12.25 pixels.
        // Four quarters, one pixel, is the least.
        const int quarters = std::max(4, static_cast<int>(std::lround(pixelSize * 4)));
        if (std::exchange(quarters_, quarters) != quarters) {
            TTF_SetFontSizeDPI(font_, quarters, QUARTER_PIXEL_DPI, QUARTER_PIXEL_DPI);
        }
    }

private:
    TTF_Font* font_ = nullptr;
    int quarters_ = 0;
};

FontFace::FontFace(std::filesystem::path file) : file_(std::move(file)) {}

FontFace::~FontFace() = default;

std::optional<double> FontFace::advance(char32_t character) {
    if (const auto known = advances_.find(character); known != advances_.end()) {
        return known->second;
    }
    std::optional<double> advance;
    int pixels = 0;
    if (TTF_GlyphIsProvided32(ruler().get(), character) != 0 &&
        TTF_GlyphMetrics32(ruler().get(), character, nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
        advance = pixels / RULER_SIZE;
    }
    // A missing glyph is stored as an empty value, so that the search for a face does not ask
    // SDL_ttf about it again.
    return advances_[character] = advance;
}

double FontFace::kerning(char32_t left, char32_t right) {
    return TTF_GetFontKerningSizeGlyphs32(ruler().get(), left, right) / RULER_SIZE;
}

FontFace::Drawing FontFace::draw(char32_t character, double pixelSize) {
    if (!pen_) {
        pen_ = std::make_unique<OpenFont>(file_, pixelSize);
    }
    pen_->resize(pixelSize);

    // The indices of a shaded surface are the coverage.
    const Surface surface{TTF_RenderGlyph32_Shaded(pen_->get(), character, {255, 255, 255, 255}, {0, 0, 0, 255})};
    if (!surface) {
        return {};
    }
    const SDL_Rect ink = inkOf(*surface);
    Bitmap bitmap{ink.w, ink.h};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            const std::uint8_t coverage = coverageAt(*surface, ink.x + x, ink.y + y);
            // Colour and alpha are all the coverage, which is white already multiplied by its
            // alpha.
            bitmap.at(x, y) = {coverage, coverage, coverage, coverage};
        }
    }

    // The surface is a whole line, grown where the glyph reaches out of it to the left or the top.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(pen_->get(), character, &left, nullptr, nullptr, &top, nullptr);
    // With an ascent of 10 and a glyph that rises 12 above the baseline, the baseline is in row
    // 12, so ink from row 0 has an offset of -12. Likewise a glyph that reaches 2 pixels left of
    // the pen has its ink moved by -2.
    const int baseline = std::max(top, TTF_FontAscent(pen_->get()));
    return {std::move(bitmap), {static_cast<double>(ink.x + std::min(left, 0)), static_cast<double>(ink.y - baseline)}};
}

FontFace::OpenFont& FontFace::ruler() {
    if (!ruler_) {
        ruler_ = std::make_unique<OpenFont>(file_, RULER_SIZE);
    }
    return *ruler_;
}

} // namespace hd
