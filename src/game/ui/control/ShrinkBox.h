#pragma once

#include "platform/ui/Control.h"

namespace hd {

/// Holds one control, and draws it smaller where it would pass the box's maximum width or height.
class ShrinkBox final : public Control {
private:
    Size measure() override {
        auto& held = dynamic_cast<Control&>(childAt(0));
        const Size needed = held.size();
        held.setScale(std::min({1.0, room().width / needed.width, room().height / needed.height}));
        return needed * held.scaleX();
    }
};

} // namespace hd
