/*
 * Builds a radio button for each label and fits the row into its room before it is measured and
 * before it is drawn.
 */
#include "platform/ui/TabBar.h"

#include "platform/display/Stage.h"

namespace hd {

TabBar::TabBar(const std::vector<std::string>& labels) : RadioGroup(Layout::horizontal(0, Align::Center)) {
    Stage::instance().addEventListener(Stage::RESIZE, this, &Control::invalidate);
    for (const std::string& label : labels) {
        // Compares addresses, so equal labels are told apart; a single tab counts as the first.
        addRadio(label, &label == &labels.front() ? FIRST_TAB : &label == &labels.back() ? LAST_TAB : TAB);
    }
}

Size TabBar::measure() {
    squeezeTabs();
    return RadioGroup::measure();
}

void TabBar::draw() {
    squeezeTabs();
    RadioGroup::draw();
}

void TabBar::squeezeTabs() {
    double needed = 0;
    for (int index = 0; index < numChildren(); ++index) {
        // Starting from the natural width keeps repeated squeezing from adding up.
        radioAt(index).resetWidth();
        needed += radioAt(index).width();
    }
    // No bar is of use beyond the edges of the stage.
    const double available = std::min(room().width, Stage::instance().stageWidth());
    for (int index = 0; needed > available && index < numChildren(); ++index) {
        // Tabs of 100, 200 and 300 in a room of 300 become 50, 100 and 150.
        radioAt(index).setWidth(radioAt(index).width() * available / needed);
    }
}

} // namespace hd
