/*
 * Keeps each entry as a row of board, player and value, and works out the ranks when they are
 * asked for. save() lets repeatRule() decide whether the board exists and what a further save
 * means, then inserts a row or hands over to edit(). Ranks come from numbering a sorted list or
 * from counting rows, and both must follow the order of ranksBefore().
 */
#include "server/backend/Scoreboards.h"

#include "server/common/Refusal.h"

#include <algorithm>

namespace hd::server {

namespace {

/// What a save does for a player who is on the board already.
enum class Repeat { Ignored, Added, KeptIfBetter };

constexpr std::pair<std::string_view, Repeat> STANDING_BOARDS[]{
    {"Hauntdash", Repeat::Ignored},
    {"Survival", Repeat::Added},
    {"vs_world", Repeat::Added},
};

Repeat repeatRule(std::string_view board, const Rounds& rounds) {
    for (const auto& [name, repeat] : STANDING_BOARDS) {
        if (name == board)
            return repeat;
    }
    // A board without a standing name must be a round that has begun, so a save cannot bring a
    // board of another name into being.
    if (rounds.hasBegun(board))
        return Repeat::KeptIfBetter;
    throw Refusal(NOT_FOUND, "There is no such board.");
}

// The id breaks ties, so the order is total: of two entries with 50 points, id 3 comes before id
// 7.
bool ranksBefore(const Score& a, const Score& b) {
    return a.value != b.value ? a.value > b.value : a.id < b.id;
}

// Relies on the queries selecting id, name and value in this order.
std::vector<Score> allScores(Rows rows) {
    std::vector<Score> scores;
    while (rows.next())
        scores.push_back({rows.integer(0), rows.text(1), rows.integer(2)});
    return scores;
}

// Expects the scores in ranking order. Equal values still get ranks of their own: 90, 70, 70
// become 1, 2, 3.
std::vector<Score> numbered(std::vector<Score> scores) {
    for (int rank = 0; Score & score : scores)
        score.rank = ++rank;
    return scores;
}

} // namespace

ScoreList Scoreboards::save(const std::string& board, const Player& player, int value) {
    if (const Repeat repeat = repeatRule(board, rounds_); repeat != Repeat::Added) {
        if (ScoreList held = entriesOf(board, player.name); !held.scores.empty()) {
            const Score& score = held.scores.front();
            // If a round's entry holds 70, a save of 80 overwrites it under its old id, while 70
            // or 60 returns the held entry unchanged.
            return repeat == Repeat::KeptIfBetter && value > score.value ? edit(score.id, player, value) : held;
        }
    }
    database_.execute("INSERT INTO scores (board, player, value) VALUES (?, ?, ?)", board, player.id, value);
    return {board, {{database_.lastInsertedId(), player.name, value}}};
}

// Both refusals come before the write. The new value replaces even a higher one, as only save()
// compares them.
ScoreList Scoreboards::edit(int scoreId, const Player& player, int value) {
    Rows entry = database_.query("SELECT board, player FROM scores WHERE id = ?", scoreId);
    if (!entry.next())
        throw Refusal(NOT_FOUND, "There is no such score.");
    if (entry.integer(1) != player.id)
        throw Refusal(NOT_OWNER, "This is another player's score.");
    ScoreList edited{entry.text(0), {{scoreId, player.name, value}}};
    database_.execute("UPDATE scores SET value = ? WHERE id = ?", value, scoreId);
    return edited;
}

ScoreList Scoreboards::entriesOf(const std::string& board, const std::string& name) {
    // CROSS JOIN keeps SQLite from swapping the tables: it finds the player first, then reads just
    // their scores through the index.
    return {board, allScores(database_.query("SELECT scores.id, name, value FROM players"
                                             " CROSS JOIN scores INDEXED BY scores_by_player ON player = players.id"
                                             " WHERE name = ? AND board = ? ORDER BY scores.id",
                                             name, board))};
}

ScoreList Scoreboards::rankOf(const std::string& board, const std::string& name) {
    ScoreList held = entriesOf(board, name);
    if (held.scores.empty())
        return held;
    // Entries ranked before the best one are counted, plus one for itself. With 90, 70 (id 4) and
    // 70 (id 9) on the board, id 9 gets 1 + 1 + 1 = 3.
    Score best = std::ranges::min(held.scores, ranksBefore);
    // Two counts, because each is then a single run through the index.
    best.rank = 1 + database_.integer("SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND value > ?2)"
                                      " + (SELECT count(*) FROM scores WHERE board = ?1 AND value = ?2 AND id < ?3)",
                                      board, best.value, best.id);
    return {board, {best}};
}

ScoreList Scoreboards::ranking(const std::string& board) {
    // The ORDER BY is ranksBefore() in SQL, so the two must change together.
    return {board, numbered(allScores(database_.query("SELECT scores.id, name, value FROM scores"
                                                      " JOIN players ON player = players.id"
                                                      " WHERE board = ? ORDER BY value DESC, scores.id",
                                                      board)))};
}

ScoreList Scoreboards::rankingAmong(const std::string& board, std::vector<std::string> names) {
    // unique() drops only neighbours, hence the sort. A name given twice would otherwise bring its
    // scores in twice.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<Score> scores;
    for (const std::string& name : names)
        std::ranges::copy(entriesOf(board, name).scores, std::back_inserter(scores));
    // The entries arrive grouped by player. Ranks here count only the given players, unlike those
    // of rankOf().
    std::ranges::sort(scores, ranksBefore);
    return {board, numbered(std::move(scores))};
}

} // namespace hd::server
