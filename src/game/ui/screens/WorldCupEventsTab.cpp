/*
 * Lists the cup's events and opens the results of the one tapped. The table stands in its loading
 * state until the calendar arrives; showCalendar() then stores the events, measures the columns
 * and only after that creates the rows. The chosen event is kept in data_, from which a later
 * visit highlights it again.
 */
#include "game/ui/screens/WorldCupEventsTab.h"

#include "game/multiplayer/world/WorldCup.h"
#include "game/ui/MainUI.h"
#include "game/ui/renderers/WorldCupCalendarItemRenderer.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "platform/core/Scheduler.h"

namespace hd {

WorldCupEventsTab::WorldCupEventsTab(WorldCupScreenData& data)
    : data_(data), table_(addTable(TitledList::of<WorldCupCalendarItemRenderer>({"category", "start", "end"}))) {}

void WorldCupEventsTab::initializeScreen() {
    hideFrame();
    // Rows are filled by index from events_, so the events and the widest texts must be set before
    // setCount().
    table_.list().setRows<WorldCupCalendarItemRenderer>([this](WorldCupCalendarItemRenderer& row, int index) {
        row.setData(events_[index], events_[index].isRunningAt(scheduler().date()));
        WorldCupCalendarItemRenderer::fitColumns(row, widestCategory_, widestDate_);
    });
    table_.list().addEventListener(List::ITEM_TRIGGERED, this, &WorldCupEventsTab::openEvent);
    WorldCup::requestCalendar(*this, [this](const CupCalendar& calendar) { showCalendar(calendar); });
}

void WorldCupEventsTab::showCalendar(const CupCalendar& calendar) {
    events_ = calendar.events();
    const auto widestOf = [](const std::vector<std::string>& texts) {
        return *std::ranges::max_element(texts, {}, [](const std::string& text) { return Label::sizeOf(text).width; });
    };
    // The empty first entry gives max_element something to return when the calendar has no events.
    std::vector<std::string> categories{""};
    std::vector<std::string> dates{""};
    for (const CupEvent& event : events_) {
        categories.push_back(cupCategoryName(event.category));
        dates.insert(dates.end(), {event.startText, event.endText});
    }
    widestCategory_ = widestOf(categories);
    widestDate_ = widestOf(dates);
    WorldCupCalendarItemRenderer::fitColumns(table_.titles(), widestCategory_, widestDate_);
    int chosen = List::NONE;
    for (int index = 0; index < std::ssize(events_); ++index) {
        // A remembered pid decides alone; without one, the running event is taken. If several
        // match, the last one wins, and without a match nothing is chosen.
        if (data_.pid.empty() ? events_[index].isRunningAt(scheduler().date()) : events_[index].pid == data_.pid)
            chosen = index;
    }
    table_.setLoading(false);
    table_.list().setCount(std::ssize(events_));
    table_.highlight(chosen, SCROLL_TIME);
}

void WorldCupEventsTab::openEvent(int index) {
    const CupEvent& event = events_[index];
    // An event without a pid has no results that could be asked for, so a tap on it does nothing.
    if (event.pid.empty())
        return;
    data_.start = event.startText;
    data_.end = event.endText;
    data_.category = event.category;
    data_.pid = event.pid;
    MainUI::show(MainUI::WORLD_CUP_RESULT);
}

} // namespace hd
