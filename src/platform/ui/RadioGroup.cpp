/*
 * Moves the selection from one button to another when a tap or a caller picks a new index.
 */
#include "platform/ui/RadioGroup.h"

namespace hd {

Button& RadioGroup::addRadio(std::string label, StyleNames style) {
    const int index = static_cast<int>(radios_.size());
    auto& radio = add<Button>(std::move(label), style);
    radio.setSelected(index == selectedIndex_);
    radio.onTriggered(this, [this, index] { setSelectedIndex(index); });
    radios_.push_back(&radio);
    return radio;
}

void RadioGroup::setSelectedIndex(int index) {
    if (index == selectedIndex_ || index < 0 || index >= std::ssize(radios_)) {
        return;
    }
    // The new index is stored before either button changes, so whoever listens to the buttons
    // already reads it from selectedIndex().
    radioAt(std::exchange(selectedIndex_, index)).setSelected(false);
    radioAt(index).setSelected(true);
    dispatchEvent(CHANGE);
}

} // namespace hd
