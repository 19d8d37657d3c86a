/*
 * Supplies the cup's events, either parsed from the host's file or generated week by week around
 * the present. Entries of the file that lack a usable field are skipped with a warning, and the
 * rest are sorted by start. Days and weeks are reckoned at a fixed hour ahead of UTC, without
 * summer time.
 */
#include "server/tournament/Calendar.h"

#include "platform/core/Codecs.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "server/common/Files.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>

namespace hd::server {

namespace {

using std::chrono::weeks;

constexpr auto CET_OFFSET = 1h;
constexpr weeks SEASON_BEHIND{51};
constexpr weeks SEASON_AHEAD{4};
constexpr std::array WEEKLY_CATEGORIES{"Open", "Classic", "Masters", "Grand Slam"};

std::tm inCet(Date date) {
    return fmt::gmtime(std::time_t{(date + CET_OFFSET).time_since_epoch() / 1s});
}

// Sunday 23:30 UTC is already Monday 00:30 in CET, so it gives Sunday 23:00 UTC, the start of that
// Monday.
Date startOfWeek(Date date) {
    const auto day = std::chrono::floor<std::chrono::days>(date + CET_OFFSET);
    return day - (std::chrono::weekday(day) - std::chrono::Monday) - CET_OFFSET;
}

std::optional<CupEvent> readEvent(const Value& entry) {
    const auto start = parseCetDate(entry["StartDate"].asString().value_or(""));
    const auto end = parseCetDate(entry["EndDate"].asString().value_or(""));
    const auto id = entry["PID"].asInt() ? entry["PID"].toJson() : entry["PID"].asString();
    const auto category = entry["Cat"].asString();
    if (!start || !end || *end < *start || !id || id->empty() || !category)
        return std::nullopt;
    return CupEvent{*id, *category, *start, *end};
}

} // namespace

std::vector<CupEvent> Calendar::events(Date now) const {
    // Only a file that yields no text brings in the weekly events; one that is not a list is
    // warned about instead.
    const auto text = readFile(file_);
    if (!text)
        return weeklyEvents(now);

    const Value entries = Value::fromJson(*text).value_or(Value());
    if (!entries.isList())
        logWarning("{} is not a JSON list.", file_.string());
    std::vector<CupEvent> events;
    for (const Value& entry : entries.items()) {
        if (const auto event = readEvent(entry))
            events.push_back(*event);
        else
            logWarning("{}: skipping {}", file_.string(), entry.toJson());
    }
    std::ranges::stable_sort(events, {}, &CupEvent::start);
    return events;
}

std::string Calendar::format(Date date) {
    const std::tm time = inCet(date);
    const bool isMidnight = time.tm_hour == 0 && time.tm_min == 0 && time.tm_sec == 0;
    return isMidnight ? fmt::format("{:%F}", time) : fmt::format("{:%F %T}", time);
}

std::vector<CupEvent> Calendar::weeklyEvents(Date now) const {
    std::vector<CupEvent> events;
    // The list begins in the week of the first start, or 51 weeks back if that is later. It has 5
    // events on a new server and grows to 56.
    const Date first = startOfWeek(std::clamp<Date>(firstStart_, now - SEASON_BEHIND, now));
    for (Date start = first; start <= now + SEASON_AHEAD; start += weeks(1)) {
        // Counting weeks from the epoch, not from the list's start, keeps an event's category the
        // same as the list moves on.
        const auto week = static_cast<std::size_t>(start.time_since_epoch() / weeks(1));
        events.push_back({fmt::format("{:%Y%m%d}", inCet(start)), WEEKLY_CATEGORIES[week % WEEKLY_CATEGORIES.size()],
                          start, start + weeks(1)});
    }
    return events;
}

} // namespace hd::server
