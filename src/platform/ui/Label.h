#pragma once

#include "platform/display/text/TextField.h"
#include "platform/ui/Control.h"
#include "platform/ui/Theme.h"

namespace hd {

/// A text in one of the theme's formats. With a width or a maximum width it stays on one line while that fits, and
/// wraps otherwise; with a height or a maximum height it becomes smaller until it fits.
class Label : public Control {
public:
    explicit Label(std::string text = {}, StyleNames style = {});
    Label(std::string text, SharedFormat format);

    /// The size of a sample text in a style, without a label to show it.
    static Size sizeOf(std::string_view text, StyleNames style = {});

    const std::string& text() const { return field_.text(); }
    void setText(std::string text);
    const TextFormat& format() const { return *format_; }
    void setFormat(SharedFormat format);
    /// Overflow::Shrink keeps the text on one line: for names, figures and table cells.
    void setOverflow(Overflow overflow);
    /// Whether a word had to be broken in two to fit, as it is laid out now.
    bool splitsWords();

protected:
    Size measure() override;
    void draw() override;
    DisplayObject* hitContent(Point point) override { return hitBox(point); }

private:
    void fitText();

    SharedFormat format_;
    TextField& field_;
    Overflow overflow_ = Overflow::Wrap;
};

} // namespace hd
