/*
 * Joins a tab bar to a navigator that holds one screen for each tab. A tap on a tab makes the
 * navigator show its screen, and the navigator's change event then selects the matching tab and
 * records the screen's id. That id lives in the shared records, which must outlive this screen,
 * and it decides which tab is shown at the next opening.
 */
#include "game/ui/screens/WorldCupScreen.h"

#include "game/ui/screens/WorldCupEventsTab.h"
#include "game/ui/screens/WorldCupRankingTab.h"
#include "game/ui/screens/WorldCupRulesTab.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/TabBar.h"

namespace hd {

namespace {

// The tab labels and the navigator's screens must keep this order, since both listeners pass from
// one to the other by index.
constexpr std::array TABS{WorldCupScreen::RANKING, WorldCupScreen::EVENTS, WorldCupScreen::RULES};
constexpr double TAB_BAR_WIDTH = 0.95; ///< of the screen, at most

} // namespace

WorldCupScreen::WorldCupScreen(ScreenRecords& records)
    : records_(records),
      tabBar_(add<TabBar>(std::vector{localize("statistics.ranking"), localize("events"), localize("rules.title")})),
      navigator_(add<ScreenNavigator>(ScreenNavigator::Transition{})) {}

void WorldCupScreen::initializeScreen() {
    btnOk.setVisible(false);
    btnHome.setVisible(false);
    btnClose.setVisible(records_.recordsScreenData.prevScreenId.empty());
    header.setText(localize("world_cup"));
    header.setOverflow(Overflow::Shrink);
    gap = 0;

    WorldCupScreenData& data = records_.worldCupScreenData;
    navigator_.addScreen(RANKING, [] { return std::make_unique<WorldCupRankingTab>(); });
    navigator_.addScreen(EVENTS, [&data] { return std::make_unique<WorldCupEventsTab>(data); });
    navigator_.addScreen(RULES, [] { return std::make_unique<WorldCupRulesTab>(); });
    // Registered before the first showScreen below, so that the opening tab is selected and
    // recorded too.
    navigator_.addEventListener(CHANGE, this, [this, &data] {
        data.curTabScreenId = navigator_.activeScreenID();
        tabBar_.setSelectedIndex(navigator_.activeIndex());
    });
    tabBar_.addEventListener(CHANGE, this, [this] { navigator_.showScreen(TABS.at(tabBar_.selectedIndex())); });
    navigator_.showScreen(data.curTabScreenId.empty() ? RANKING : data.curTabScreenId);
}

void WorldCupScreen::drawDefault() {
    const auto [width, height] = size();
    header.setY((btnSize - header.height()) / 2);
    tabBar_.setMaxWidth(TAB_BAR_WIDTH * width);
    tabBar_.setPosition((width - tabBar_.width()) / 2, btnSize);
    // The pages fill what is left below the bar. With a height of 1000, a top of 150 and buttons
    // of 100, they get 750 in portrait and 850 in landscape.
    const double top = tabBar_.y() + tabBar_.height();
    navigator_.setY(top);
    // In landscape the tabs leave room for Back at their side.
    navigator_.setSize(width, height - top - (width > height ? 0 : btnSize));
}

} // namespace hd
