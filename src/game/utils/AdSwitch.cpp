#include "game/utils/AdSwitch.h"

namespace hd {

namespace {

/// Whoever had the game on Android before this moment keeps it free of interstitials.
constexpr Date ANDROID_ADS_BEGAN = std::chrono::sys_days{std::chrono::year{2015} / 1 / 22} + 18h + 16min;

std::string_view field(const UrlVariables& reply, std::string_view name) {
    const auto found = reply.find(name);
    return found == reply.end() ? std::string_view() : found->second;
}

/// The bounds are milliseconds since 1970, and belong to the window. One that is no number shuts it.
bool isWithin(Date moment, std::string_view start, std::string_view end, Date now) {
    const auto count = [](Date date) { return static_cast<double>(date.time_since_epoch().count()); };
    const std::optional<double> from = start.empty() ? 0.0 : parseNumber(start);
    const std::optional<double> to = end.empty() ? count(now) : parseNumber(end);
    return from && to && *from <= count(moment) && count(moment) <= *to;
}

} // namespace

AdSwitch AdSwitch::read(const UrlVariables& reply, Date firstLaunch, Date now, bool isAndroid) {
    const std::string_view profileEnd = field(reply, "ProfileDateEnd");
    const bool isPlayerMeant =
        isAndroid ? firstLaunch >= ANDROID_ADS_BEGAN
                  : isWithin(firstLaunch, field(reply, "ProfileDateStart"), profileEnd == "0" ? "" : profileEnd, now);
    return {.showIT = isPlayerMeant && isWithin(now, field(reply, "StartDate"), field(reply, "EndDate"), now),
            .showAmazon = field(reply, "Amazon") == "1",
            .showAndroid = field(reply, "Android") == "1",
            .showiOS = field(reply, "iOS") == "1"};
}

} // namespace hd
