/*
 * Keeps a sorted list of score records in memory and writes the whole list back through `DB` after
 * each addition. The constructor loads it once, and reads are then answered from memory.
 */
#include "game/utils/FScoreboard.h"

#include "game/utils/DB.h"

#include <algorithm>

namespace hd {

namespace {

constexpr std::string_view LIST = "localScoreboard";

int scoreOf(const Value& record) {
    return record["score"].asInt().value_or(0);
}

} // namespace

// The board in memory is the one to go by: what a full disk kept from its file is still there.
FScoreboard::FScoreboard(std::string_view id, int maxScores)
    : key_(std::string(KEY_PREFIX) + std::string(id)), maxScores_(maxScores), stored_(DB::getObject(key_)) {
    // Records without a score are skipped here, and so drop out of the stored list with the next
    // `store`.
    std::ranges::copy_if(stored_[LIST].items(), std::back_inserter(records_),
                         [](const Value& record) { return record["score"].asInt(0).has_value(); });
}

void FScoreboard::addScore(const Entry& entry) {
    records_.push_back(
        Value::map({{"score", entry.score}, {"time", entry.time}, {"right", entry.right}, {"name", entry.name}}));
    // The new record was appended last, and a stable sort leaves it behind its equals. With a
    // limit of 3, adding 30 to 50, 30, 30 cuts off the newcomer.
    std::ranges::stable_sort(records_, std::greater(), scoreOf);
    if (maxScores_ > 0 && total() > maxScores_)
        records_.resize(static_cast<std::size_t>(maxScores_));
    store();
}

void FScoreboard::store() {
    if (!stored_.isMap())
        stored_ = Value::map();
    DB::saveObject(key_, stored_.set(LIST, Value::list(records_)));
}

bool FScoreboard::canSubmitScore(int score) const {
    // Equalling the lowest entry is enough: against 50, 30 and 10, a 10 gives true and a 9 false.
    // An empty board gives false.
    return std::ranges::any_of(records_, [&](const Value& record) { return score >= scoreOf(record); });
}

FScoreboard::Entry FScoreboard::getScore(int index) const {
    // `at` throws for an index out of range, also for a negative one, which the cast turns into a
    // huge number.
    const Value& record = records_.at(static_cast<std::size_t>(index));
    return {scoreOf(record), record["time"].asNumber().value_or(0), record["right"].asInt(0).value_or(0),
            record["name"].asString().value_or("")};
}

std::vector<FScoreboard::Entry> FScoreboard::scores() const {
    std::vector<Entry> entries;
    for (int index = 0; index < total(); ++index)
        entries.push_back(getScore(index));
    return entries;
}

} // namespace hd
