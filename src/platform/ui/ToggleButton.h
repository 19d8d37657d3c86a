#pragma once

#include "platform/ui/Button.h"

namespace hd {

/// A button that each tap selects or deselects: CHANGE follows TRIGGERED.
class ToggleButton : public Button {
public:
    using Button::Button;

protected:
    void trigger() override {
        Button::trigger();
        setSelected(!isSelected());
    }
};

} // namespace hd
