#pragma once

#include "platform/core/Time.h"

#include <optional>
#include <string>
#include <vector>

namespace hd {

/// An event of the world cup. Both ends belong to it.
struct CupEvent {
    std::string pid;
    std::string category;
    Date start;
    Date end;
    /// The two dates as the server wrote them.
    std::string startText;
    std::string endText;

    bool isRunningAt(Date now) const { return start <= now && now <= end; }
};

/// What the start screen has to tell of the world cup.
struct CupNotice {
    /// The numbers are stored.
    enum class Type { Running = 1, Soon = 2, SeasonAhead = 3 };

    Type type;
    CupEvent event;
};

/// The world cup's events, earliest first.
class CupCalendar {
public:
    explicit CupCalendar(std::vector<CupEvent> events = {});

    const std::vector<CupEvent>& events() const { return events_; }
    /// Of several, the one that began first.
    std::optional<CupEvent> runningAt(Date now) const;
    std::optional<CupNotice> noticeAt(Date now) const;

private:
    std::vector<CupEvent> events_;
};

} // namespace hd
