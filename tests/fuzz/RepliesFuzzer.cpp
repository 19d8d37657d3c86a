// The server's replies, through their readers and the rules that work with them. No game runs, so this one is quick.

#include "fuzz/Fuzzer.h"
#include "game/multiplayer/world/RoundCycle.h"
#include "game/multiplayer/world/RoundRanking.h"
#include "game/multiplayer/world/WorldCup.h"
#include "game/utils/AdSwitch.h"

namespace hd {
namespace {

// Fixed, so that an input gives the same result on whatever day it is run again.
constexpr Date NOW = std::chrono::sys_days{std::chrono::year{2025} / 3 / 14};

void tryBoard(const Value& board) {
    std::vector<RoundRanking::Entry> entries;
    // Fields that are missing or no integer count as 0, so a malformed entry still reaches the
    // ranking.
    for (const Value& entry : board["entries"].items())
        entries.push_back(
            {asText(entry.at(0)), entry.at(1).asInt().value_or(0), 1.0 * entry.at(2).asInt().value_or(0)});
    const RoundRanking ranking(std::move(entries), "Ann");
    ranking.rows();
    // A negative rank falls outside `asInt(0)` and becomes 0, while a rating may be negative. No
    // bonus counts as 0 and passes the check.
    const int bonus =
        ranking.bonus(board["rank"].asInt(0).value_or(0), board["rating"].asInt().value_or(0)).value_or(0);
    require(bonus >= 0 && bonus <= RoundRanking::MAX_BONUS, "a bonus is within its bounds");
}

} // namespace

void fuzz(std::string_view input) {
    const Value replies = Value::fromJson(input).value_or(Value());
    // Each reader gets its own key of the one input, so a single run goes through them all.
    readRound(replies);
    tryBoard(replies["board"]);
    WorldCup::readCalendar(asText(replies["tourcalendar"])).noticeAt(NOW);
    WorldCup::rowOf(WorldCup::readRanks(asText(replies["ranks"])), "Ann");
    // A map is encoded as a form and decoded again, while a text is decoded as it stands and may
    // fail to parse.
    if (const auto form = decodeUrlVariables(asForm(replies["showad"])))
        AdSwitch::read(*form, NOW, NOW, false);
}

} // namespace hd
