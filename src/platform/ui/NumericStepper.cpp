#include "platform/ui/NumericStepper.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"

namespace hd {

NumericStepper::NumericStepper(Range range, int value)
    : Group(Layout::horizontal()), range_(range), value_(std::clamp(value, range.minimum, range.maximum)) {
    const auto beyondStep = [this] { return (value_ - range_.minimum) % range_.step; };
    add<Button>("", DECREMENT).onTriggered(this, [this, beyondStep] {
        setValue(value_ - (beyondStep() > 0 ? beyondStep() : range_.step));
    });
    field_ = &add<TextInput>(FIELD);
    field_->setEditable(false);
    field_->setTypicalText(std::to_string(range.maximum));
    field_->setText(std::to_string(value_));
    add<Button>("", INCREMENT).onTriggered(this, [this, beyondStep] { setValue(value_ + range_.step - beyondStep()); });
}

void NumericStepper::setValue(int value) {
    value = std::clamp(value, range_.minimum, range_.maximum);
    if (std::exchange(value_, value) != value) {
        field_->setText(std::to_string(value));
        dispatchEvent(CHANGE);
    }
}

void NumericStepper::setRange(Range range) {
    range_ = range;
    setValue(value_);
}

void NumericStepper::setTypicalText(std::string text) {
    field_->setTypicalText(std::move(text));
}

} // namespace hd
