#pragma once

#include "platform/ui/ToggleButton.h"

namespace hd {

/// A check box with a caption; ticked is selected.
class Check : public ToggleButton {
public:
    explicit Check(std::string caption = {}, bool ticked = false)
        : ToggleButton(std::move(caption), Theme::instance().check()) {
        setSelected(ticked);
    }
};

} // namespace hd
