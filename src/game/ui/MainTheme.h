/*
 * Declares the theme that controls ask for their looks, along with the names they ask by. A
 * control hands its names to the method for its kind and gets back a style whose design sizes are
 * already scaled. The methods are const and read the formats and skins that the theme owns, so the
 * theme has to be made before the first control is styled and must outlive what refers to its
 * textures.
 */
#pragma once

#include "game/ui/VirtualTextures.h"
#include "platform/core/Owner.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Theme.h"

namespace hd {

// Declared only, as the theme holds the first two by pointer and takes the atlas by reference;
// their headers are needed just where the theme is made and destroyed.
class Skins;
class TextFormats;
class TextureAtlas;

/// The look of the menus, and the style names by which a control asks for one:
///
///     content.add<Label>(localize("winner"), MainTheme::LABEL_LARGE_AQUA_BOLD_CENTERED);
class MainTheme final : public Theme, public Owner {
public:
    // The font of typed text in an input whose prompt is not bold; the bold one below serves the
    // others.
    static constexpr std::string_view droid_sans = "Droid_Sans";
    static constexpr std::string_view droid_sans_bold = "Droid_Sans_Bold";
    static constexpr std::string_view droid_sans_fallback = "Droid_Sans_Fallback";

    // Labels. Without a name a label is small, light and left-aligned.
    static constexpr StyleNames LABEL_LARGE_RED_BOLD_CENTERED = "large_red_text";
    // Also given to text inputs, where textInput() looks it up in the table of inputs instead of
    // that of labels.
    static constexpr StyleNames LABEL_TINY_LIGHT_LEFTALINED = "labelLightTinyLeftalign";
    static constexpr StyleNames LABEL_TINY_LIGHT_HIEROGLYPS = "labelTinyLightHieroglyps";
    static constexpr StyleNames LABEL_TINY_LIGHT_STANDART = "labelTinyLightStandart";
    static constexpr StyleNames LABEL_LARGE_LIGHT_BOLD_CENTERED = "labelLightLargeBoldCentered";
    static constexpr StyleNames LABEL_LARGE_DARK_BOLD_CENTERED = "labelDarkLargeBoldCentered";
    static constexpr StyleNames LABEL_LINK_FORMAT = "labelLinkFormat";
    static constexpr StyleNames LABEL_LARGE_AQUA_BOLD_CENTERED = "large_aqua_text";
    static constexpr StyleNames LABEL_SUBTITLE = "labelSubtitle";
    static constexpr StyleNames LABEL_LARGE_LIGHT_CENTERED = "labelLargeLightCentered";
    static constexpr StyleNames LABEL_LARGE_LIGHT_LEFTALIGNED = "labelLargeLightLeftaligned";
    static constexpr StyleNames LABEL_SMALL_LIGHT_CENTERED = "small_light_centered_text";
    // Lookups get the value, not the constant's name. This value and the next speak of statistics,
    // so a search for the one will not find the other.
    static constexpr StyleNames LABEL_SMALL_AQUA_BOLD_LEFTALIGNED = "statistic_result_text";
    static constexpr StyleNames LABEL_SMALL_LIGHT_RIGHTALIGNED = "statistic_name_text";
    static constexpr StyleNames LABEL_SMALL_GREEN_BOLD_CENTERED = "labelGreenSmallBoldCentered";
    static constexpr StyleNames LABEL_SMALL_AQUA_BOLD_CENTERED = "labelAquaSmallBoldCentered";
    static constexpr StyleNames LABEL_SMALL_BOLD_LIGHT_CENTERED = "bold_light_centered";
    static constexpr StyleNames LABEL_SMALL_BOLD_DARK_CENTERED = "bold_dark_centered";
    // The text of hints, both the ordinary ones and those of the tutorial.
    static constexpr StyleNames LABEL_SMALL_DARK_CENTERED = "small_dark_centered";
    static constexpr StyleNames LABEL_SMALL_DARK_LEFTALIGNED = "small_dark_leftaligned";
    static constexpr StyleNames LABEL_SCROLL_SMALL_CENTERED = "scroll_small_centered";
    static constexpr StyleNames LABEL_AVATAR_NAME = "avatar_name";
    static constexpr StyleNames LABEL_POINTS_ON_AVATAR = "points_on_avatar";
    static constexpr StyleNames LABEL_POINTS_ON_BONUS = "points_on_bonus";
    static constexpr StyleNames LABEL_LARGER_DARK = "labelLargerDark";
    static constexpr StyleNames LABEL_LARGER_LIGHT_BOLD = "labelLargerLightBold";
    static constexpr StyleNames LABEL_CHECK_BOX = "check_box";
    static constexpr StyleNames LABEL_LARGE_WORLD_CUP_CENTERED = "labelLightWorldCupCentered";
    static constexpr StyleNames LABEL_SMALL_LIGHT_LEFTALIGNED = "labelSmallLightLeftalign";

    // Buttons. Without a name a button is purple.
    static constexpr StyleNames BUTTON_GREEN = "button_green";
    static constexpr StyleNames BUTTON_GREEN_BIG = "button_green_big";
    static constexpr StyleNames BUTTON_FACEBOOK = "button_facebook";
    static constexpr StyleNames BUTTON_FACEBOOK_BIG = "button_facebook_big";
    static constexpr StyleNames BUTTON_PURPLE_ICON_YOUTUBE = "button_purple_icon_youtube";
    static constexpr StyleNames DEFAULT_VERTICAL_POPUP_ITEMS_CONTAINER_TOGGLE_NAME = "vertical_popup_buttons_toggle";
    static constexpr StyleNames DEFAULT_LIST_ITEM_RENDERER = "defaultListItemRenderer";
    static constexpr StyleNames FIRST_TAB_NAME = "firstTabName";
    static constexpr StyleNames LAST_TAB_NAME = "lastTabName";
    static constexpr StyleNames DEFAULT_HORIZONTAL_RADIO = "horizontalRadio";
    static constexpr StyleNames FIRST_HORIZONTAL_RADIO = "firstHorizontalRadio";
    static constexpr StyleNames LAST_HORIZONTAL_RADIO = "lastHorizontalRadio";
    static constexpr StyleNames DEFAULT_VERTICAL_RADIO = "verticalRadio";
    static constexpr StyleNames FIRST_VERTICAL_RADIO = "firstVerticalRadio";
    static constexpr StyleNames LAST_VERTICAL_RADIO = "lastVerticalRadio";
    // Carried by each button of an alert; button() answers it with a least width.
    static constexpr StyleNames ALERT_BUTTON = "alertButton";
    // Meant for alert(), not for button(): it names the group and turns its row of buttons into a
    // column.
    static constexpr StyleNames ALERT_VERTICAL_BUTTON_GROUP = "vertical_button_group";

    // Text inputs, which also answer to LABEL_TINY_LIGHT_LEFTALINED and LABEL_SMALL_LIGHT_LEFTALIGNED.
    static constexpr StyleNames AQUA_DROPSHADOW_INPUT = "aquaDropShadowInput";
    static constexpr StyleNames AQUA_DROPSHADOW_INPUT_WINNER = "aquaDropShadowInputWinner";
    // Makes textInput() return an empty style, so such an input has to bring its own look and does
    // not lift the root.
    static constexpr StyleNames INPUT_AVATAR_NAME = "input_avatar_name";

    /// `root` is what an on-screen keyboard lifts.
    MainTheme(DisplayObject& root, const TextureAtlas& menuAtlas);
    // Defined in the source file, because destroying the formats and skins needs their full types.
    ~MainTheme() override;

    /// Whether the language is Chinese, Japanese or Korean.
    static bool isHieroglyphs();
    /// The framed panel.
    static const SlicedTexture& defaultBgTexture();
    // A nearly opaque black sheet, new on each call and owned by the caller.
    static std::unique_ptr<DisplayObject> popUpOverlayFactory();

    // The format comes from the theme's own set and is shared, so change a copy, never the format
    // itself.
    SharedFormat label(StyleNames names) const override;
    ButtonStyle button(StyleNames names) const override;
    // Takes no names: there is one look for check boxes.
    ButtonStyle check() const override;
    // The style carries a hook that subscribes the input to keyboard events, so the root must
    // still exist when the style is applied.
    TextInputStyle textInput(StyleNames names) const override;
    CalloutStyle callout() const override;
    // The direction decides both the texture and which sides are padded.
    ScrollBarStyle scrollBar(bool horizontal) const override;
    // Takes the names of the button group and returns, inside the style, the names its buttons are
    // to carry.
    AlertStyle alert(StyleNames buttonGroup) const override;
    std::unique_ptr<DisplayObject> overlay() const override { return popUpOverlayFactory(); }

private:
    // Not owned. Each input's hook gets a copy of this reference.
    Weak<DisplayObject> root_;
    // Taken once, when the theme is made, and changed by no method. It must stay declared before
    // the formats, which are built with it.
    double scale_;
    // The pointer stays the same for the theme's life; a change of language alters the formats in
    // place.
    std::unique_ptr<TextFormats> formats_;
    // Hands out references, as defaultBgTexture() does, that end with the theme.
    std::unique_ptr<Skins> skins_;
    VirtualTextures virtualTextures_;
    // Declared last and so destroyed first, while the skins and textures above still exist.
    PopUpManager popUps_;
};

} // namespace hd
