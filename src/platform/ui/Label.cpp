/*
 * Wraps a text field as a control. measure() and draw() both fit the text through fitText(), which
 * works from room(), the fixed or greatest sides, and not from the measured size.
 */
#include "platform/ui/Label.h"

namespace hd {

Label::Label(std::string text, StyleNames style) : Label(std::move(text), Theme::instance().label(style)) {
    setName(std::string{style});
}

Label::Label(std::string text, SharedFormat format)
    : format_(std::move(format)), field_(add<TextField>(std::move(text), *format_)) {}

Size Label::sizeOf(std::string_view text, StyleNames style) {
    return TextLayout{text, *Theme::instance().label(style)}.size();
}

void Label::setText(std::string text) {
    // The same text is set again if the field's format no longer equals the label's own.
    if (text != field_.text() || *format_ != field_.format()) {
        field_.setText(std::move(text));
        invalidate();
    }
}

void Label::setFormat(SharedFormat format) {
    if (*format != *format_) {
        format_ = std::move(format);
        invalidate();
    }
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    invalidate();
}

bool Label::splitsWords() {
    // Brings a layout that is due up to date first, so that the answer holds for the current text
    // and width.
    validate();
    return field_.layout().splitsWords();
}

Size Label::measure() {
    fitText();
    // A line that has shrunk keeps its height, so that the cells of a table stay level.
    const bool keepsLine = overflow_ == Overflow::Shrink && !text().empty();
    const Size size = field_.textSize();
    return {size.width, std::max(size.height, keepsLine ? format_->size * TextLayout::LINE_HEIGHT : 0)};
}

void Label::draw() {
    // Repeated here because measure() is skipped when both sides are fixed.
    fitText();
    field_.placeIn(Rect::of(size()));
}

void Label::fitText() {
    field_.setFormat(*format_);
    field_.setRoom(room(), overflow_);
}

} // namespace hd
