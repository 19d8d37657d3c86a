/*
 * Builds the style of each kind of control from the names it carries. A name is looked up in the
 * style tables, the look found there picks a text format and skins, and the design sizes are
 * multiplied by the scale taken when the theme was made. The formats and skins are made once in
 * the constructor and shared by the styles; a change of language only switches the formats. Text
 * inputs also get a hook that lifts the root above the on-screen keyboard.
 */
#include "game/ui/MainTheme.h"

#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/InitializationAtlases.h"
#include "game/data/SoundController.h"
#include "game/ui/Locales.h"
#include "game/ui/theme/Skins.h"
#include "game/ui/theme/StyleTables.h"
#include "platform/display/Quad.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/TextInput.h"

namespace hd {
namespace {

// In design pixels.
constexpr Insets BUTTON_PADDING{20, 75, 27, 75};
constexpr double BUTTON_GAP = 25;
// Replaces the left padding of a button that has an icon.
constexpr double BUTTON_ICON_MARGIN = 20;
// A least width, asked for only by buttons that carry ALERT_BUTTON.
constexpr double ALERT_BUTTON_WIDTH = 400;
constexpr double CHECK_GAP = 8;
constexpr Insets INPUT_PADDING{23, 50, 30, 50};
constexpr Insets CALLOUT_PADDING{60, 90, 60, 90};
constexpr double SHORTEST_THUMB = 5;
constexpr Insets VERTICAL_BAR_PADDING{4, 4, 4, 0}; ///< inside the list, so inside its frame
constexpr Insets HORIZONTAL_BAR_PADDING{0, 4, 4, 4};
constexpr Insets ALERT_TITLE_PADDING{0, 12, 200, 12};
constexpr Layout ALERT = Layout::vertical(16).withPadding({0, 24, 16, 24});
constexpr Layout ALERT_BUTTON_ROW = Layout::horizontal(150, Align::Center).withPadding({200, 12, 200, 12});
constexpr Layout ALERT_BUTTON_COLUMN = Layout::vertical(100).withPadding({150, 12, 150, 12});
constexpr Insets ALERT_PANEL_MARGIN{56, 80, 56, 80};

// The one length here that callout() passes on unscaled.
constexpr double CALLOUT_STAGE_MARGIN = 16; ///< pixels
constexpr double OVERLAY_ALPHA = 0.9;

// Works on a copy, so the constants stay in design pixels. At a scale of 0.5 the gap of ALERT goes
// from 16 to 8.
Layout scaled(Layout layout, double scale) {
    layout.gap *= scale;
    return layout.withPadding(layout.padding * scale);
}

// The scale of the skins' textures, which is separate from the layout scale in scale_.
double atlasScale() {
    return InitializationAtlases::atlasesType() / GameSettings::originalGameBkgWidth;
}

/// Keeps an input in the lower half of the stage clear of the on-screen keyboard.
void liftAboveKeyboard(TextInput& input, DisplayObject& root) {
    input.addEventListener(TextInput::SOFT_KEYBOARD_ACTIVATE, &root, [&input, &root](double keyboardHeight) {
        // Taking off the root's own shift keeps the answer the same while the root is lifted: on a
        // stage 1000 high, with the root at -400, an input whose bottom is at 300 counts as 700
        // and is still in the lower half.
        if (input.globalBounds().bottom() - root.y() > GameSettings::stageHeight() / 2) {
            // Sets the position rather than adding to it, so a second event with another height
            // does not lift the root twice.
            root.setY(-keyboardHeight);
        }
    });
    // Enter and the closing of the keyboard may both come for one input; setting 0 twice does no
    // harm.
    for (const Event<>& done : {TextInput::SOFT_KEYBOARD_DEACTIVATE, TextInput::ENTER}) {
        input.addEventListener(done, &root, [&root] { root.setY(0); });
    }
}

} // namespace

// The popup container must exist by now, since it is dereferenced here. The scale is initialized
// before the formats that use it.
MainTheme::MainTheme(DisplayObject& root, const TextureAtlas& menuAtlas)
    : root_(root), scale_(baseScale()), formats_(std::make_unique<TextFormats>(scale_, isHieroglyphs())),
      skins_(std::make_unique<Skins>(menuAtlas, atlasScale())), popUps_(*globalVars().popupContainer) {
    // The formats were made for the language of that moment, so they have to be told when it
    // changes.
    ResourceManager::instance().addEventListener(ResourceManager::CHANGE, this,
                                                 [this] { formats_->setHieroglyphs(isHieroglyphs()); });
    InitializationProgress::startScreenContentInitialization();
}

MainTheme::~MainTheme() = default;

bool MainTheme::isHieroglyphs() {
    return currentLocale().isHieroglyps;
}

// The cast is unchecked: the current theme must be a MainTheme. The reference is good only as long
// as that theme lives.
const SlicedTexture& MainTheme::defaultBgTexture() {
    return static_cast<const MainTheme&>(instance()).skins_->panel();
}

std::unique_ptr<DisplayObject> MainTheme::popUpOverlayFactory() {
    // Made with no size, so it covers nothing until it is given one.
    auto overlay = std::make_unique<Quad>(0, 0, 0x000000);
    overlay->setAlpha(OVERLAY_ALPHA);
    return overlay;
}

SharedFormat MainTheme::label(StyleNames names) const {
    return (*formats_)[styles::lookFor(styles::LABELS, names).format];
}

// Without ALERT_BUTTON among the names the least width is 0.
ButtonStyle MainTheme::button(StyleNames names) const {
    const styles::ButtonLook& look = styles::lookFor(styles::BUTTONS, names);
    ButtonStyle style{.upSkin = skins_->skin(look.upSkin),
                      .downSkin = skins_->skin(look.downSkin),
                      .format = (*formats_)[look.format],
                      .padding = BUTTON_PADDING * scale_,
                      .gap = BUTTON_GAP * scale_,
                      .align = look.align,
                      .minWidth = carries(names, ALERT_BUTTON) ? ALERT_BUTTON_WIDTH * scale_ : 0,
                      .shrinksWhenPressed = look.shrinks,
                      .onTriggered = SoundController::playButtonSound};
    // The icon stands nearer the edge than text would: at a scale of 0.5 the left padding becomes
    // 10.
    if (!look.icon.empty()) {
        style.icon = skins_->picture(look.icon);
        style.iconSize = look.iconSize * scale_;
        style.padding.left = BUTTON_ICON_MARGIN * scale_;
    }
    return style;
}

ButtonStyle MainTheme::check() const {
    // Both pictures take the size of the unchecked box, so a tick does not change the layout.
    return {.icon = skins_->checkBox(false),
            .selectedIcon = skins_->checkBox(true),
            .iconSize = skins_->checkBox(false).size(),
            .format = (*formats_)[Format::Aqua],
            .gap = CHECK_GAP * scale_};
}

TextInputStyle MainTheme::textInput(StyleNames names) const {
    // This input gets the bare defaults: none of the skin, padding or prompt below, nor the hook
    // for the keyboard.
    if (carries(names, INPUT_AVATAR_NAME)) {
        return {};
    }
    const styles::InputLook& look = styles::lookFor(styles::INPUTS, names);
    // A copy, because the format is shared and centring it in place would change it for its other
    // users.
    TextFormat prompt = *(*formats_)[look.format];
    prompt.align = TextAlign::Center;
    // Typed text borrows the prompt's size and weight but takes its colour from the look. The hook
    // keeps its own weak reference to the root, not the theme, and needs the root alive when it
    // runs.
    return {.skin = skins_->skin(look.skin),
            .padding = INPUT_PADDING * scale_,
            .format = {.font = std::string{prompt.bold ? droid_sans_bold : droid_sans},
                       .size = prompt.size,
                       .color = look.color,
                       .align = TextAlign::Center},
            .promptFormat = prompt,
            .typicalText = "Player",
            .attach = [root = root_](TextInput& input) { liftAboveKeyboard(input, *root); }};
}

CalloutStyle MainTheme::callout() const {
    return {skins_->skin("scroll"), CALLOUT_PADDING * scale_, CALLOUT_STAGE_MARGIN};
}

ScrollBarStyle MainTheme::scrollBar(bool horizontal) const {
    return {horizontal ? VirtualTextures::horizontalScrollBarTexture() : VirtualTextures::verticalScrollBarTexture(),
            SHORTEST_THUMB * scale_, (horizontal ? HORIZONTAL_BAR_PADDING : VERTICAL_BAR_PADDING) * scale_};
}

// The names given are those of the button group. In a column the first button is green as well; in
// a row all buttons look alike.
AlertStyle MainTheme::alert(StyleNames buttonGroup) const {
    const bool column = carries(buttonGroup, ALERT_VERTICAL_BUTTON_GROUP);
    return {.layout = scaled(ALERT, scale_),
            .titleFormat = (*formats_)[Format::LargeUILight],
            .titlePadding = ALERT_TITLE_PADDING * scale_,
            .messageFormat = (*formats_)[Format::SmallUILight],
            .buttonLayout = scaled(column ? ALERT_BUTTON_COLUMN : ALERT_BUTTON_ROW, scale_),
            .firstButton = column ? fmt::format("{} {}", ALERT_BUTTON, BUTTON_GREEN) : std::string{ALERT_BUTTON},
            .otherButtons = std::string{ALERT_BUTTON},
            .panel = skins_->panel(),
            .panelMargin = ALERT_PANEL_MARGIN * scale_};
}

} // namespace hd
