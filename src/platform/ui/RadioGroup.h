#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Group.h"

namespace hd {

/// Buttons of which exactly one is selected, at first the first. It raises CHANGE when that becomes another.
class RadioGroup : public Group {
public:
    using Group::Group;

    Button& addRadio(std::string label, StyleNames style);
    Button& radioAt(int index) const { return *radios_.at(static_cast<std::size_t>(index)); }

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

private:
    std::vector<Button*> radios_;
    int selectedIndex_ = 0;
};

} // namespace hd
