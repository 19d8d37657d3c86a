#pragma once

#include "platform/core/Instance.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/text/TextFormat.h"
#include "platform/ui/Layout.h"

#include <functional>
#include <memory>
#include <string_view>

namespace hd {

class TextInput;

/// The names by which a control asks the theme for a look, joined by blanks. They are also the control's name().
using StyleNames = std::string_view;
/// The theme may edit a format in place; a control sees that when it is next measured.
using SharedFormat = std::shared_ptr<const TextFormat>;

/// Whether `name` is one of `names`.
bool carries(StyleNames names, std::string_view name);

struct ButtonStyle {
    SlicedTexture upSkin{};
    /// While pressed or selected.
    SlicedTexture downSkin{};
    Texture icon{};
    Texture selectedIcon{};
    Size iconSize{};
    SharedFormat format{};
    Insets padding{};
    /// Between icon and label.
    double gap = 0;
    Align align = Align::Center;
    double minWidth = 0;
    bool shrinksWhenPressed = false;
    std::function<void()> onTriggered{};
};

struct TextInputStyle {
    SlicedTexture skin{};
    Insets padding{};
    TextFormat format{};
    TextFormat promptFormat{};
    std::string typicalText{};
    /// Gives the new input whatever behaviour the theme adds.
    std::function<void(TextInput&)> attach{};
};

struct CalloutStyle {
    SlicedTexture skin{};
    Insets padding{};
    double stageMargin = 0;
};

struct ScrollBarStyle {
    SlicedTexture thumb{};
    double shortestThumb = 0;
    /// From the edges of what scrolls; a negative margin puts the bar outside.
    Insets padding{};
};

struct AlertStyle {
    Layout layout{};
    SharedFormat titleFormat{};
    Insets titlePadding{};
    SharedFormat messageFormat{};
    Layout buttonLayout{};
    std::string firstButton{};
    std::string otherButtons{};
    /// Behind the title, the message and the buttons, and this far beyond them; none without a texture.
    SlicedTexture panel{};
    Insets panelMargin{};
};

/// Decides how the controls look. A control asks once, when it is made, so what its owner sets afterwards holds;
/// none that has a look can be made before the theme.
class Theme : public Instance<Theme> {
public:
    virtual ~Theme() = default;

    virtual SharedFormat label(StyleNames names) const = 0;
    virtual ButtonStyle button(StyleNames names) const = 0;
    virtual ButtonStyle check() const = 0;
    virtual TextInputStyle textInput(StyleNames names) const = 0;
    virtual CalloutStyle callout() const = 0;
    virtual ScrollBarStyle scrollBar(bool horizontal) const = 0;
    virtual AlertStyle alert(StyleNames buttonGroup) const = 0;
    /// What covers the stage behind a modal pop-up.
    virtual std::unique_ptr<DisplayObject> overlay() const = 0;
};

} // namespace hd
