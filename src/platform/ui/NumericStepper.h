#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Theme.h"

namespace hd {

/// A whole number between a minus and a plus button, which move it in steps from the minimum. It raises CHANGE.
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

private:
    Range range_;
    int value_;
    TextInput* field_ = nullptr;
};

} // namespace hd
