/*
 * Shows an icon and a label in a skin of the theme. measure() and draw() both go through
 * fitContent(), the first with the room allowed and the second with the final size, so that the
 * label is fitted the same way in both. stateChanged() picks skin and icon, while drawContent()
 * applies the dimming of a disabled button just before drawing.
 */
#include "platform/ui/Button.h"

namespace hd {

Button::Button(std::string label, StyleNames style) : Button(std::move(label), Theme::instance().button(style)) {
    setName(std::string{style});
}

// The label's initializer reads style_.format, so style_ must stay declared ahead of label_.
Button::Button(std::string label, ButtonStyle style)
    : style_(std::move(style)), icon_(add<Image>()), label_(add<TextField>(std::move(label), *style_.format)) {
    setShrinksWhenPressed(style_.shrinksWhenPressed);
    setMinWidth(style_.minWidth);
    Button::stateChanged();
}

void Button::setLabel(std::string label) {
    if (label != label_.text()) {
        label_.setText(std::move(label));
        invalidate();
    }
}

void Button::setIconPosition(IconPosition position) {
    iconPosition_ = position;
    invalidate();
}

void Button::setPadding(Insets padding) {
    style_.padding = padding;
    invalidate();
}

Size Button::measure() {
    // With neither text nor icon there is nothing to fit, so the button takes the size of its up
    // skin's texture.
    if (label().empty() && !style_.icon) {
        return style_.upSkin.texture.size();
    }
    const Layout layout = fitContent(room());
    // The text counts as at least one full line of the unshrunk format, so a label that has shrunk
    // to fit does not make the button lower.
    const Size text{
        label_.textSize().width,
        label().empty() ? 0 : std::max(label_.textSize().height, style_.format->size * TextLayout::LINE_HEIGHT)};
    return layout.measure(std::array{style_.iconSize, text}, UNBOUNDED);
}

void Button::draw() {
    // Fitted again here, because measure() saw room() and not the final size, and is not called at
    // all while both sides are fixed.
    const Layout layout = fitContent(size());
    // The array's order is the order on screen, and the corners come back in that same order.
    if (iconPosition_ == IconPosition::Left) {
        const auto corners = layout.place(std::array{style_.iconSize, label_.textSize()}, size());
        icon_.setPosition(corners[0]);
        label_.setPosition(corners[1]);
    } else {
        const auto corners = layout.place(std::array{label_.textSize(), style_.iconSize}, size());
        label_.setPosition(corners[0]);
        icon_.setPosition(corners[1]);
    }
}

void Button::trigger() {
    if (style_.onTriggered) {
        style_.onTriggered();
    }
    Pressable::trigger();
}

void Button::stateChanged() {
    if (style_.upSkin.texture) {
        setBackground(isPressed() || isSelected() ? style_.downSkin : style_.upSkin);
    }
    if (style_.icon) {
        icon_.setTexture(isSelected() && style_.selectedIcon ? style_.selectedIcon : style_.icon);
        icon_.setSize(style_.iconSize.width, style_.iconSize.height);
    }
}

void Button::drawContent(RenderBatch& batch) {
    // setEnabled() only stores a flag and asks for no layout, so the dimming is read afresh at
    // each drawing.
    const double alpha = enabled() ? 1 : DISABLED_ALPHA;
    if (background() != nullptr) {
        background()->setAlpha(alpha);
    }
    icon_.setAlpha(alpha);
    label_.setAlpha(alpha);
    Pressable::drawContent(batch);
}

/// Fits the label into what the icon leaves of the box, and returns the layout of the two.
Layout Button::fitContent(Size box) {
    const bool beside = iconPosition_ == IconPosition::Left;
    const double gap = style_.icon && !label().empty() ? style_.gap : 0;
    const double iconWidth = beside ? style_.iconSize.width + gap : 0;
    label_.setFormat(*style_.format);

    // The margins at the sides give way, to a third, before the label does.
    Insets padding = style_.padding;
    // With a box 100 wide, no icon and margins of 15 + 15, a text 85 wide leaves 15 to spare: half
    // of each margin is kept, 7.5. A text 120 wide leaves -20, so the margins stop at a third, 5
    // each, and the label has to fit into 90. The test for margins above 0 also guards the
    // division.
    if (const double margins = padding.left + padding.right; margins > 0) {
        const double spare = box.width - iconWidth - TextLayout{label(), *style_.format}.size().width;
        const double kept = std::clamp(spare / margins, 1.0 / 3, 1.0);
        padding.left *= kept;
        padding.right *= kept;
    }
    label_.setRoom({padding.within(box).width - iconWidth, UNBOUNDED}, beside ? Overflow::Shrink : Overflow::Wrap);
    const Layout layout =
        beside ? Layout::horizontal(gap, style_.align) : Layout::vertical(gap, style_.align, Align::Center);
    return layout.withPadding(padding);
}

} // namespace hd
