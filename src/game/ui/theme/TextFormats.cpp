/*
 * Builds the theme's text formats from one table of design sizes, colours and families, and
 * switches their fonts between the usual and the fallback family. The constructor registers the
 * families, makes one shared TextFormat for each row and leaves the fonts to setHieroglyphs().
 * Later calls of setHieroglyphs() write into those same objects, so whoever holds one has the new
 * family without asking again. Sizes depend on the scale given at construction and are not
 * computed again.
 */
#include "game/ui/theme/TextFormats.h"

#include "game/ui/MainTheme.h"
#include "platform/display/text/Fonts.h"

namespace hd {
namespace {

constexpr Rgb LIGHT = TextFormats::LIGHT_TEXT_COLOR, DARK = TextFormats::DARK_TEXT_COLOR;
constexpr Rgb SCROLL = TextFormats::SCROLL_TEXT_COLOR;
constexpr Rgb GRAY = 0xD2CEDC, ACCENT = TextFormats::ACCENT_TEXT_COLOR, GREEN = TextFormats::GREEN_TEXT_COLOR;
constexpr Rgb BONUS = TextFormats::BONUS_TEXT_COLOR, ALERT = TextFormats::ALERT_TEXT_COLOR;
constexpr Rgb WHITE = 0xFFFFFF, BLACK = 0x000000;
// Says whether a size is rounded to a whole number after scaling. At scale 0.5 a ROUNDED 35
// becomes 18, while an EXACT 45 stays 22.5.
constexpr bool ROUNDED = true, EXACT = false;

/// Underlined text is also bold.
enum Weight { Plain, Bold, Underlined };
/// The first two give way to the fallback family in Chinese, Japanese and Korean.
enum Family { Sans, SansBold, AlwaysSans, AlwaysFallback };
using enum TextAlign;

struct Row {
    Format format;
    double designSize;
    bool rounded;
    Weight weight;
    Rgb color;
    TextAlign align;
    Family family;
};

// Every Format needs a row here: operator[] reads the map with at(), which throws for a format
// that was never entered.
constexpr Row FORMATS[] = {
    {Format::SmallUILight, 50, ROUNDED, Bold, LIGHT, Center, SansBold},
    {Format::SmallDark, 50, ROUNDED, Plain, DARK, Center, Sans},
    {Format::SmallLight, 50, ROUNDED, Plain, LIGHT, Left, Sans},
    {Format::SmallGray, 50, ROUNDED, Plain, GRAY, Center, Sans},
    {Format::SmallDarkLeftAligned, 50, ROUNDED, Plain, DARK, Left, Sans},
    {Format::SmallLightCentered, 45, EXACT, Plain, LIGHT, Center, Sans},
    {Format::StatisticName, 50, ROUNDED, Plain, LIGHT, Right, Sans},
    {Format::StatisticResult, 50, ROUNDED, Bold, ACCENT, Left, SansBold},
    {Format::BoldLightCentered, 50, ROUNDED, Bold, LIGHT, Center, SansBold},
    {Format::BoldDarkCentered, 50, ROUNDED, Bold, DARK, Center, SansBold},
    {Format::Green, 50, ROUNDED, Bold, GREEN, Center, SansBold},
    {Format::Aqua, 50, ROUNDED, Bold, ACCENT, Center, SansBold},
    {Format::Link, 50, ROUNDED, Underlined, ACCENT, Center, SansBold},
    {Format::Scroll, 52, ROUNDED, Plain, SCROLL, Center, Sans},
    {Format::TinyLight, 35, ROUNDED, Plain, LIGHT, Left, Sans},
    {Format::LargeLight, 85, ROUNDED, Plain, LIGHT, Center, Sans},
    {Format::LargeLightLA, 65, EXACT, Plain, LIGHT, Left, Sans},
    {Format::LargeUILight, 85, ROUNDED, Bold, LIGHT, Center, SansBold},
    {Format::LargeUIDark, 85, ROUNDED, Bold, DARK, Center, SansBold},
    {Format::LargeAqua, 85, ROUNDED, Bold, ACCENT, Center, SansBold},
    {Format::LargeRed, 60, EXACT, Bold, ACCENT, Center, SansBold},
    {Format::LargerLightBold, 100, ROUNDED, Bold, LIGHT, Center, SansBold},
    {Format::LargerDark, 100, ROUNDED, Plain, DARK, Center, Sans},
    {Format::Subtitle, 60, EXACT, Plain, LIGHT, Center, Sans},
    {Format::WorldCupPopup, 66, EXACT, Bold, LIGHT, Center, SansBold},
    {Format::Points, 48, EXACT, Bold, BLACK, Center, Sans},
    {Format::Bonus, 78, EXACT, Bold, BONUS, Center, Sans},
    {Format::AvatarName, 24, EXACT, Bold, BLACK, Center, Sans},
    {Format::CheckBox, 42, EXACT, Bold, WHITE, Left, Sans},
    {Format::TinyLightStandart, 35, ROUNDED, Plain, LIGHT, Left, AlwaysSans},
    {Format::TinyLightHieroglyps, 35, ROUNDED, Plain, LIGHT, Left, AlwaysFallback},
};

// Takes the place of LargeRed's 60 in the table; at scale 0.5 the text is 35 high instead of 30.
constexpr double HIEROGLYPH_LARGE_RED_SIZE = 70;

// AlwaysFallback and AlwaysSans ignore the flag, each in its own direction. With the flag set,
// Sans and SansBold both end in the one fallback family, and only the bold setting of the format
// still tells them apart.
std::string_view familyName(Family family, bool hieroglyphs) {
    if (family == AlwaysFallback || (hieroglyphs && family != AlwaysSans)) {
        return MainTheme::droid_sans_fallback;
    }
    return family == SansBold ? MainTheme::droid_sans_bold : MainTheme::droid_sans;
}

} // namespace

TextFormats::TextFormats(double scale, bool hieroglyphs) {
    Fonts::registerFamily(MainTheme::droid_sans, "OpenSans-Regular.ttf", "OpenSans-Bold.ttf");
    // Both entries are the bold file, so SansBold text is drawn with it whatever the format's own
    // bold setting.
    Fonts::registerFamily(MainTheme::droid_sans_bold, "OpenSans-Bold.ttf", "OpenSans-Bold.ttf");
    Fonts::registerFamily(MainTheme::droid_sans_fallback, "wqy-microhei.ttc", "wqy-microhei.ttc");

    for (const Row& row : FORMATS) {
        const double size = row.designSize * scale;
        formats_[row.format] = std::make_shared<TextFormat>(TextFormat{.size = row.rounded ? std::round(size) : size,
                                                                       .color = row.color,
                                                                       .bold = row.weight != Plain,
                                                                       .underline = row.weight == Underlined,
                                                                       .align = row.align});
    }
    // Has to follow the loop, which creates the entry. A later setHieroglyphs() leaves this size
    // and colour as they were settled here.
    if (hieroglyphs) {
        formats_[Format::LargeRed]->size = HIEROGLYPH_LARGE_RED_SIZE * scale;
        formats_[Format::LargeRed]->color = ALERT;
    }
    // Until this call the formats have no family assigned.
    setHieroglyphs(hieroglyphs);
}

void TextFormats::setHieroglyphs(bool hieroglyphs) {
    for (const Row& row : FORMATS) {
        // Assigns through the shared pointer; a new TextFormat in the map would leave earlier
        // holders with the old one.
        formats_[row.format]->font = familyName(row.family, hieroglyphs);
    }
}

} // namespace hd
