/*
 * Keeps a number within a range and shows it between two buttons. Taps and setRange go through
 * setValue, which clamps, refreshes the children with update() and then raises CHANGE if the
 * number is new.
 */
#include "platform/ui/NumericStepper.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"

namespace hd {

NumericStepper::NumericStepper(Range range, int value)
    : Group(Layout::horizontal()), range_(range), value_(std::clamp(value, range.minimum, range.maximum)) {
    // How far the value is past the last step, counted from the minimum. With a range of 1 to 10
    // and step 4, minus leads from 10 to 9 and plus from 7 to 9. The step must not be 0.
    const auto beyondStep = [this] { return (value_ - range_.minimum) % range_.step; };
    decrement_ = &add<Button>("", DECREMENT);
    decrement_->onTriggered(this,
                            [this, beyondStep] { setValue(value_ - (beyondStep() > 0 ? beyondStep() : range_.step)); });
    field_ = &add<TextInput>(FIELD);
    field_->setEditable(false);
    field_->setTypicalText(format_(range.maximum));
    increment_ = &add<Button>("", INCREMENT);
    increment_->onTriggered(this, [this, beyondStep] { setValue(value_ + range_.step - beyondStep()); });
    update();
}

void NumericStepper::setValue(int value) {
    value = std::clamp(value, range_.minimum, range_.maximum);
    const bool changed = std::exchange(value_, value) != value;
    // Needed even for an unchanged value, since a new range can change which buttons are enabled.
    update();
    if (changed) {
        dispatchEvent(CHANGE);
    }
}

void NumericStepper::setRange(Range range) {
    range_ = range;
    setValue(value_);
}

void NumericStepper::setFormat(std::function<std::string(int)> format) {
    format_ = std::move(format);
    field_->setTypicalText(format_(range_.maximum));
    update();
}

void NumericStepper::update() {
    field_->setText(format_(value_));
    decrement_->setEnabled(value_ > range_.minimum);
    increment_->setEnabled(value_ < range_.maximum);
}

void NumericStepper::setTypicalText(std::string text) {
    field_->setTypicalText(std::move(text));
}

} // namespace hd
