/*
 * Fetches the tournament's data and turns the replies into records. Each request picks its named
 * variables out of the reply, has them parsed and passes the result to the callback. Missing or
 * malformed variables are read as empty, so the callback gets an empty calendar, list or optional
 * and no separate error.
 */
#include "game/multiplayer/world/WorldCup.h"

#include "game/utils/AppsUtil.h"
#include "platform/core/Codecs.h"
#include "platform/core/Value.h"

#include <map>

namespace hd {

namespace {

// An absent variable reads as empty text. The view points into the reply and must not outlive it,
// which is why the callers parse it at once.
std::string_view field(const UrlVariables& reply, std::string_view name) {
    const auto found = reply.find(name);
    return found != reply.end() ? found->second : std::string_view();
}

Value::List itemsOf(std::string_view json) {
    // The list is returned by value, because the parsed document is a temporary that ends with
    // this statement.
    return Value::fromJson(json).value_or(Value()).items();
}

/// The scripts may send any figure or id as a number or as a text.
std::string textOf(const Value& value) {
    // The integer is tried first so that a long id keeps all its digits; a double holds whole
    // numbers exactly only up to 2^53.
    if (const auto whole = value.asInt64())
        return std::to_string(*whole);
    const auto number = value.asNumber();
    return number ? formatNumber(*number) : value.asString().value_or("");
}

void requestRanks(const Owner& owner, std::string_view path, UrlVariables params, WorldCup::RanksDone done) {
    AppsUtil::serverRequest(owner, path, std::move(params), [done = std::move(done)](const UrlVariables& reply) {
        done(WorldCup::readRanks(field(reply, "ranks")));
    });
}

} // namespace

void WorldCup::requestCalendar(const Owner& owner, std::function<void(const CupCalendar&)> done) {
    AppsUtil::serverRequest(owner, "/not/tourcalendar.php", {}, [done = std::move(done)](const UrlVariables& reply) {
        done(readCalendar(field(reply, "tourcalendar")));
    });
}

void WorldCup::requestBestGame(const Owner& owner, const std::string& nick, std::function<void(const BestGame&)> done) {
    AppsUtil::serverRequest(owner, "/not/bestgame.php", {{"Nick", nick}},
                            [done = std::move(done)](const UrlVariables& reply) {
                                // Each figure is empty on its own if it is no number, so a missing
                                // score can still come with a valid count.
                                done({parseNumber(field(reply, "Games")), parseNumber(field(reply, "Score"))});
                            });
}

void WorldCup::requestRanking(const Owner& owner, RanksDone done) {
    requestRanks(owner, "/not/worldtourranks.php", {}, std::move(done));
}

void WorldCup::requestEventResults(const Owner& owner, const std::string& pid, RanksDone done) {
    requestRanks(owner, "/not/tournamentid.php", {{"TID", pid}}, std::move(done));
}

CupCalendar WorldCup::readCalendar(std::string_view json) {
    std::vector<CupEvent> events;
    for (const Value& entry : itemsOf(json)) {
        const std::string startText = textOf(entry["StartDate"]);
        const std::string endText = textOf(entry["EndDate"]);
        if (const auto start = parseCetDate(startText), end = parseCetDate(endText); start && end)
            events.push_back({textOf(entry["PID"]), textOf(entry["Cat"]), *start, *end, startText, endText});
    }
    return CupCalendar(std::move(events));
}

std::vector<CupRank> WorldCup::readRanks(std::string_view json) {
    // Sorted by the number, since as text "10" would come before "9". Tied players share a key,
    // and the multimap keeps them all in the order they arrived, where a plain map would keep only
    // the first.
    std::multimap<double, CupRank> byRank;
    for (const Value& entry : itemsOf(json)) {
        const std::string text = textOf(entry["Rank"]);
        if (const auto rank = parseNumber(text))
            byRank.insert({*rank, {text, textOf(entry["Nick"]), textOf(entry["SCORE"]), textOf(entry["TourPoints"])}});
    }
    std::vector<CupRank> ranks;
    for (auto& [rank, row] : byRank)
        ranks.push_back(std::move(row));
    return ranks;
}

std::optional<int> WorldCup::rowOf(const std::vector<CupRank>& ranks, const std::string& name) {
    // The index is signed so that the countdown can pass 0 and end. An empty list starts it at -1,
    // and the loop is skipped.
    for (auto row = static_cast<int>(ranks.size()) - 1; row >= 0; --row) {
        if (ranks[row].name == name)
            return row;
    }
    return std::nullopt;
}

} // namespace hd
