/*
 * Builds a sorted copy of the active profile's achievements once, in the constructor, and feeds it
 * to a list inside a panel. The list asks for its rows by index, so items_ must keep its order and
 * size while the screen lives; a later unlock does not show up here.
 */
#include "game/ui/screens/AchivementsScreen.h"

#include "game/data/GameSettings.h"
#include "game/notification/achievement/Achievement.h"
#include "game/ui/control/Panel.h"
#include "game/utils/ProfileUtil.h"
#include "platform/display/text/Unicode.h"
#include "platform/ui/List.h"

#include <algorithm>

namespace hd {

namespace {

constexpr double LIST_WIDTH = 0.9; ///< of the shorter side
constexpr double ROW_GAP = 15;     ///< design units

std::vector<AchievementItem> sortedItems() {
    const Value states = ProfileUtil::getActiveProfileAchivements();
    std::vector<AchievementItem> items;
    for (const auto& [id, state] : states.entries())
        items.push_back({Achievement::nameOf(id), state.asString() == Achievement::UNLOCKED});
    // Unlocked ones come first; within each half the names follow the collation of the player's
    // language, as a plain byte comparison would misplace accented letters.
    std::ranges::sort(items, [](const AchievementItem& first, const AchievementItem& second) {
        if (first.isUnlocked != second.isUnlocked)
            return first.isUnlocked;
        return unicode::compare(first.achName, second.achName, ResourceManager::instance().locale()) < 0;
    });
    return items;
}

} // namespace

AchivementsScreen::AchivementsScreen(const ScreenRecords& records)
    : RecordsPage(records, "settings.achivements"), items_(sortedItems()),
      list_(body.add<Panel>(Layout::vertical()).add<List>(Layout::vertical(ROW_GAP * baseScale(), Align::Justify))) {}

void AchivementsScreen::initializeScreen() {
    list_.setRows<AchievementItemRenderer>(
        [this](AchievementItemRenderer& row, int index) { row.setData(items_[index]); });
    list_.setCount(std::ssize(items_));
    addParticles();
}

void AchivementsScreen::drawDefault() {
    // Padding around an empty size gives the panel's frame alone. It is taken off so that panel
    // and list fit together: on a shorter side of 1000 with a frame 40 wide, the list gets 860 and
    // the panel 900.
    const Size frame = (Panel::PADDING * baseScale()).around({});
    list_.setSize(LIST_WIDTH * std::min(size().width, size().height) - frame.width, bodyRoom().height - frame.height);
}

void AchivementsScreen::onBackClick() {
    // Undoes the addParticles() of initializeScreen() before the page is left.
    removeParticles();
    RecordsPage::onBackClick();
}

} // namespace hd
