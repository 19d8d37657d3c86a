#pragma once

#include "platform/ui/RadioGroup.h"

namespace hd {

/// A row of tabs, each as wide as its label. Where the bar's width or maximum width is less, they share it.
class TabBar : public RadioGroup {
public:
    static constexpr StyleNames FIRST_TAB = "firstTabName";
    static constexpr StyleNames TAB = "tab";
    static constexpr StyleNames LAST_TAB = "lastTabName";

    explicit TabBar(const std::vector<std::string>& labels);

protected:
    Size measure() override;
    void draw() override;

private:
    void squeezeTabs();
};

} // namespace hd
