/*
 * Holds the theme's styling as constant data. lookFor() picks one row of LABELS, BUTTONS or INPUTS
 * by the style names a control carries; the row names a Format, which TextFormats turns into size,
 * colour and family, and for buttons and inputs the skins as well. GRIDS is keyed by skin instead
 * of style, and Skins::skin() searches it on its own. The order of rows is part of the meaning in
 * the first three tables, but not in GRIDS, where each skin has one row.
 */
#pragma once

#include "game/ui/MainTheme.h"
#include "game/ui/theme/TextFormats.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/TabBar.h"

/// Which style name gives which look. In each table the first row whose name a control carries decides, and the last
/// row is for a control that carries none. Lengths are in design pixels.
namespace hd::styles {

struct LabelLook {
    StyleNames name;
    Format format;
};

// A label that matches none of the earlier names gets SmallLight, because lookFor() returns the
// last row without testing its name. A row appended below it would become the new default, so
// further rows belong above it.
inline constexpr LabelLook LABELS[] = {
    {MainTheme::LABEL_LARGE_RED_BOLD_CENTERED, Format::LargeRed},
    {MainTheme::LABEL_TINY_LIGHT_LEFTALINED, Format::TinyLight},
    {MainTheme::LABEL_TINY_LIGHT_HIEROGLYPS, Format::TinyLightHieroglyps},
    {MainTheme::LABEL_TINY_LIGHT_STANDART, Format::TinyLightStandart},
    {MainTheme::LABEL_LARGE_LIGHT_BOLD_CENTERED, Format::LargeUILight},
    {MainTheme::LABEL_LARGE_DARK_BOLD_CENTERED, Format::LargeUIDark},
    {MainTheme::LABEL_LINK_FORMAT, Format::Link},
    {MainTheme::LABEL_LARGE_AQUA_BOLD_CENTERED, Format::LargeAqua},
    {MainTheme::LABEL_SUBTITLE, Format::Subtitle},
    {MainTheme::LABEL_LARGE_LIGHT_CENTERED, Format::LargeLight},
    {MainTheme::LABEL_LARGE_LIGHT_LEFTALIGNED, Format::LargeLightLA},
    {MainTheme::LABEL_SMALL_LIGHT_CENTERED, Format::SmallLightCentered},
    {MainTheme::LABEL_SMALL_AQUA_BOLD_LEFTALIGNED, Format::StatisticResult},
    {MainTheme::LABEL_SMALL_LIGHT_RIGHTALIGNED, Format::StatisticName},
    {MainTheme::LABEL_SMALL_GREEN_BOLD_CENTERED, Format::Green},
    {MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED, Format::Aqua},
    {MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED, Format::BoldLightCentered},
    {MainTheme::LABEL_SMALL_BOLD_DARK_CENTERED, Format::BoldDarkCentered},
    {MainTheme::LABEL_SMALL_DARK_CENTERED, Format::SmallDark},
    {MainTheme::LABEL_SMALL_DARK_LEFTALIGNED, Format::SmallDarkLeftAligned},
    {MainTheme::LABEL_SCROLL_SMALL_CENTERED, Format::Scroll},
    {MainTheme::LABEL_AVATAR_NAME, Format::AvatarName},
    {MainTheme::LABEL_POINTS_ON_AVATAR, Format::Points},
    {MainTheme::LABEL_POINTS_ON_BONUS, Format::Bonus},
    {MainTheme::LABEL_LARGER_DARK, Format::LargerDark},
    {MainTheme::LABEL_LARGER_LIGHT_BOLD, Format::LargerLightBold},
    {MainTheme::LABEL_CHECK_BOX, Format::CheckBox},
    {MainTheme::LABEL_LARGE_WORLD_CUP_CENTERED, Format::WorldCupPopup},
    {MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED, Format::SmallLight},
};

// A row that stops after downSkin takes the defaults below: SmallGray text, no shrinking, an empty
// icon name and centred alignment. The tables fill the fields by position, so a field inserted in
// the middle would shift the values of every longer row.
struct ButtonLook {
    StyleNames name;
    std::string_view upSkin;
    std::string_view downSkin;
    Format format = Format::SmallGray;
    bool shrinks = false;
    std::string_view icon{};
    Size iconSize{};
    Align align = Align::Center;
};

// These names serve as keys in GRIDS too. Sharing the constants keeps a look and its grid in step:
// a skin whose name has no row in GRIDS is stretched whole, edges included.
inline constexpr std::string_view PANEL = "default_bg", TAB = "tab_default", AQUA_INPUT = "input_texture_aqua";
inline constexpr std::string_view PURPLE_UP = "button_purple_up", PURPLE_DOWN = "button_purple_down";
inline constexpr std::string_view GREEN_UP = "button_green_up", GREEN_DOWN = "button_green_down";
inline constexpr std::string_view FACEBOOK_UP = "fb_btn_texture_up", FACEBOOK_DOWN = "fb_btn_texture_down";

// Where names overlap, the special one stands above the plainer one: a button that carries both
// BUTTON_GREEN_BIG and BUTTON_GREEN gets LargerLightBold, and would get SmallLight if the two rows
// were swapped.
inline constexpr ButtonLook BUTTONS[] = {
    {MainTheme::BUTTON_FACEBOOK_BIG,
     FACEBOOK_UP,
     FACEBOOK_DOWN,
     Format::SmallLight,
     false,
     "fb_icon",
     {89, 60},
     Align::Start},
    {MainTheme::BUTTON_PURPLE_ICON_YOUTUBE,
     PURPLE_UP,
     PURPLE_DOWN,
     Format::SmallLight,
     false,
     "video_youtube_icon",
     {128, 102}},
    {MainTheme::BUTTON_FACEBOOK, "facebook_button", "facebook_button", Format::SmallGray, true},
    {MainTheme::DEFAULT_VERTICAL_POPUP_ITEMS_CONTAINER_TOGGLE_NAME, "settings", "settings", Format::SmallGray, true},
    {MainTheme::DEFAULT_LIST_ITEM_RENDERER, PANEL, PURPLE_UP},
    {TabBar::TAB, PANEL, TAB},
    {MainTheme::FIRST_TAB_NAME, PANEL, TAB},
    {MainTheme::LAST_TAB_NAME, PANEL, TAB},
    {NumericStepper::DECREMENT, "minus", "minus"},
    {NumericStepper::INCREMENT, "plus", "plus"},
    {MainTheme::DEFAULT_HORIZONTAL_RADIO, PANEL, TAB},
    {MainTheme::FIRST_HORIZONTAL_RADIO, PANEL, TAB},
    {MainTheme::LAST_HORIZONTAL_RADIO, PANEL, TAB},
    {MainTheme::DEFAULT_VERTICAL_RADIO, PANEL, TAB},
    {MainTheme::FIRST_VERTICAL_RADIO, PANEL, TAB},
    {MainTheme::LAST_VERTICAL_RADIO, PANEL, TAB},
    {MainTheme::BUTTON_GREEN_BIG, GREEN_UP, GREEN_DOWN, Format::LargerLightBold},
    {MainTheme::BUTTON_GREEN, GREEN_UP, GREEN_DOWN, Format::SmallLight},
    {"", PURPLE_UP, PURPLE_DOWN, Format::SmallLight},
};

struct InputLook {
    StyleNames name;
    std::string_view skin;
    /// Of the prompt. The text has its size and weight, and `color`.
    Format format;
    // Affects the entered text alone. The two AQUA_DROPSHADOW rows differ only here, so the
    // winner's prompt still looks like the other's.
    Rgb color = TextFormats::LIGHT_TEXT_COLOR;
};

// The first two names also stand in LABELS, so one style name can dress a label and an input
// alike. An input that carries none of the names gets PANEL with a SmallGray prompt.
inline constexpr InputLook INPUTS[] = {
    {MainTheme::LABEL_TINY_LIGHT_LEFTALINED, PANEL, Format::TinyLight},
    {MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED, PANEL, Format::SmallLight},
    {NumericStepper::FIELD, PANEL, Format::SmallLight},
    {MainTheme::AQUA_DROPSHADOW_INPUT, AQUA_INPUT, Format::BoldLightCentered},
    {MainTheme::AQUA_DROPSHADOW_INPUT_WINNER, AQUA_INPUT, Format::BoldLightCentered, TextFormats::WINNER_TEXT_COLOR},
    {"", PANEL, Format::SmallGray},
};

// The rectangle is measured on the picture at design size, so it stays the same for an atlas of
// any resolution; Skins::skin() scales it to the loaded texture.
struct SliceGrid {
    std::string_view skin;
    Rect middle;
};

/// The stretching middles of the skins that have fixed edges.
inline constexpr SliceGrid GRIDS[] = {
    {PANEL, {15, 15, 72, 72}},      {TAB, {10, 10, 42, 42}},        {AQUA_INPUT, {23, 20, 136, 71}},
    {GREEN_UP, {29, 8, 44, 48}},    {GREEN_DOWN, {29, 8, 44, 48}},  {PURPLE_UP, {29, 8, 44, 48}},
    {PURPLE_DOWN, {29, 8, 44, 48}}, {FACEBOOK_UP, {89, 6, 72, 50}}, {FACEBOOK_DOWN, {89, 6, 72, 50}},
};

// The search covers all rows but the last. When nothing matches, std::find_if returns its end
// position, which here is the last row itself and can therefore be dereferenced. In INPUTS, with
// six rows, rows 0 to 4 are tested and row 5 is the answer for the rest. The result refers into
// the table and is not a copy.
template <typename Look, std::size_t count>
const Look& lookFor(const Look (&table)[count], StyleNames names) {
    return *std::find_if(table, table + count - 1, [&](const Look& look) { return carries(names, look.name); });
}

} // namespace hd::styles
