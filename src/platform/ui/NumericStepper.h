#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Theme.h"

#include <functional>

namespace hd {

class Button;
class TextInput;

/// A whole number between a minus and a plus button, which move it in steps from the minimum. A button that would
/// lead out of the range is disabled. It raises CHANGE.
class NumericStepper : public Group {
public:
    static constexpr StyleNames DECREMENT = "stepperDecrement";
    static constexpr StyleNames FIELD = "stepperField";
    static constexpr StyleNames INCREMENT = "stepperIncrement";

    struct Range {
        int minimum = 0;
        int maximum = 0;
        int step = 1;
    };

    NumericStepper(Range range, int value);

    int value() const { return value_; }
    /// Both keep the value within the range.
    void setValue(int value);
    void setRange(Range range);

    /// The text that the number field is sized for; at first the maximum.
    void setTypicalText(std::string text);
    /// How the number is shown, with its unit; the field is then sized for the maximum so shown.
    void setFormat(std::function<std::string(int)> format);

private:
    void update();

    Range range_;
    int value_;
    std::function<std::string(int)> format_ = [](int value) { return std::to_string(value); };
    Button* decrement_ = nullptr;
    TextInput* field_ = nullptr;
    Button* increment_ = nullptr;
};

} // namespace hd
