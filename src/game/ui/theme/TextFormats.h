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

    TextFormats(double scale, bool hieroglyphs);

    SharedFormat operator[](Format format) const { return formats_.at(format); }
    /// Changes the families in place, and nothing else.
    void setHieroglyphs(bool hieroglyphs);

private:
    std::map<Format, std::shared_ptr<TextFormat>> formats_;
};

} // namespace hd
