#pragma once

#include "platform/ui/Theme.h"

#include <map>

namespace hd {

enum class Format {
    SmallUILight,
    SmallDark,
    SmallLight,
    SmallGray,
    SmallDarkLeftAligned,
    SmallLightCentered,
    StatisticName,
    StatisticResult,
    BoldLightCentered,
    BoldDarkCentered,
    Green,
    Aqua,
    Link,
    Scroll,
    TinyLight,
    LargeLight,
    LargeLightLA,
    LargeUILight,
    LargeUIDark,
    LargeAqua,
    LargeRed,
    LargerLightBold,
    LargerDark,
    Subtitle,
    WorldCupPopup,
    Points,
    Bonus,
    AvatarName,
    CheckBox,
    TinyLightStandart,
    TinyLightHieroglyps,
};

/// The theme's fonts and text formats: one set for the whole run, shared by all controls.
class TextFormats {
public:
    static constexpr Rgb LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr Rgb DARK_TEXT_COLOR = 0x1A1A1A;
    static constexpr Rgb WINNER_TEXT_COLOR = 0x002A45;
    static constexpr Rgb SCROLL_TEXT_COLOR = 0x000000;
    /// Warm lamplight for headings, links and values that stand out on the dark menus.
    static constexpr Rgb ACCENT_TEXT_COLOR = 0xFFC95E;
    /// Spirit light, the menus' green.
    static constexpr Rgb GREEN_TEXT_COLOR = 0x7CFFB2;
    /// The deeper lamplight, for what must stand out still more: the room's count in Chinese, Japanese and Korean.
    static constexpr Rgb ALERT_TEXT_COLOR = 0xFF9440;
    /// A bonus on the dial's dark heart.
    static constexpr Rgb BONUS_TEXT_COLOR = 0xFFC95E;

    TextFormats(double scale, bool hieroglyphs);

    SharedFormat operator[](Format format) const { return formats_.at(format); }
    /// Changes the families in place, and nothing else.
    void setHieroglyphs(bool hieroglyphs);

private:
    std::map<Format, std::shared_ptr<TextFormat>> formats_;
};

} // namespace hd
