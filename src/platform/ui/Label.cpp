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

void Label::setEvenLines(bool even) {
    evenLines_ = even;
    invalidate();
}

Size Label::measure() {
    fitText();
    // A line that has shrunk keeps its height, so that the cells of a table stay level.
    const bool keepsLine = overflow_ == Overflow::Shrink && !text().empty();
    const Size size = field_.textSize();
    return {size.width, std::max(size.height, keepsLine ? format_->size * TextLayout::LINE_HEIGHT : 0)};
}

void Label::draw() {
    fitText();
    field_.placeIn(Rect::of(size()));
}

void Label::fitText() {
    field_.setFormat(*format_);
    field_.setRoom(room(), overflow_);
    if (evenLines_ && overflow_ == Overflow::Wrap)
        field_.setRoom({evenWidth(), room().height}, overflow_);
}

double Label::evenWidth() {
    constexpr int STEPS = 8; ///< of halving, which comes within a few points
    const Size whole = room();
    const std::size_t lines = field_.layout().lines().size();
    const double fontSize = field_.layout().fontSize();
    const bool splitsWords = field_.layout().splitsWords();
    if (lines < 2)
        return whole.width;
    const auto keepsLines = [&](double width) {
        field_.setRoom({width, whole.height}, overflow_);
        const TextLayout& layout = field_.layout();
        return layout.lines().size() == lines && layout.fontSize() == fontSize &&
               (splitsWords || !layout.splitsWords());
    };
    double narrow = field_.textSize().width / static_cast<double>(lines), wide = field_.textSize().width;
    for (int step = 0; step < STEPS; ++step) {
        const double middle = (narrow + wide) / 2;
        (keepsLines(middle) ? wide : narrow) = middle;
    }
    return wide;
}

} // namespace hd
