/*
 * Sorts the events by start once and answers from that order which event is running and which
 * notice is due at a given time.
 */
#include "game/multiplayer/world/CupCalendar.h"

#include <algorithm>

namespace hd {

namespace {

constexpr std::chrono::hours SOON{48};

} // namespace

CupCalendar::CupCalendar(std::vector<CupEvent> events) : events_(std::move(events)) {
    // Stable, so events that start together keep the order in which they were given.
    std::ranges::stable_sort(events_, {}, &CupEvent::start);
}

std::optional<CupEvent> CupCalendar::runningAt(Date now) const {
    const auto running = std::ranges::find_if(events_, [now](const CupEvent& event) { return event.isRunningAt(now); });
    return running != events_.end() ? std::optional(*running) : std::nullopt;
}

std::optional<CupNotice> CupCalendar::noticeAt(Date now) const {
    // The front has the earliest start, so this notice belongs to the time before the first event;
    // once that has begun, a later one is announced as Soon at most.
    if (!events_.empty() && events_.front().start > now)
        return CupNotice{CupNotice::Type::SeasonAhead, events_.front()};
    if (const auto running = runningAt(now))
        return CupNotice{CupNotice::Type::Running, *running};
    std::optional<CupNotice> notice;
    for (const CupEvent& event : events_) {
        if (event.start > now && event.start - now <= SOON)
            notice = CupNotice{CupNotice::Type::Soon, event};
    }
    return notice;
}

} // namespace hd
