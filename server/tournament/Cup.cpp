/*
 * Stores games and derives the rankings from them on demand, without keeping totals. The table of
 * one event is ranked in SQL and given tour points by rank, and the overall table adds up those of
 * several events. A single player's progress follows the same three-game rule.
 */
#include "server/tournament/Cup.h"

#include <algorithm>
#include <map>

namespace hd::server {

namespace {

constexpr int COUNTED_GAMES = 3;

struct Prize {
    std::size_t lastRank;
    int tourPoints;
};

constexpr Prize PRIZES[]{{1, 100}, {2, 80}, {3, 65}, {4, 55}, {5, 45}, {10, 30}, {20, 20}, {50, 10}, {100, 5}};
constexpr int POINTS_FOR_TAKING_PART = 1;

// Takes the first band that reaches the rank, so PRIZES must stay sorted by lastRank: rank 7
// passes 5 and gets the 30 points of band 10, while rank 101 gets 1.
int tourPoints(std::size_t rank) {
    for (const Prize& prize : PRIZES) {
        if (rank <= prize.lastRank)
            return prize.tourPoints;
    }
    return POINTS_FOR_TAKING_PART;
}

} // namespace

void Cup::count(const std::string& fingerprint, const Player& player, Date playedAt, int points) {
    database_.execute("INSERT OR IGNORE INTO cup_games (fingerprint, player, played_at, points) VALUES (?, ?, ?, ?)",
                      fingerprint, player.id, playedAt, points);
}

Progress Cup::progress(const CupEvent& event, const std::string& name) {
    Rows games = database_.query("SELECT points FROM cup_games JOIN players ON player = players.id"
                                 " WHERE name = ? AND played_at BETWEEN ? AND ? ORDER BY cup_games.id",
                                 name, event.start, event.end);
    Progress progress;
    while (games.next()) {
        // Later games are counted but do not score: 40, 90, 60 and 120 points give 4 games and a
        // score of 90.
        if (++progress.games <= COUNTED_GAMES)
            progress.score = std::max(progress.score, games.integer(0));
    }
    return progress;
}

std::vector<Standing> Cup::results(const CupEvent& event) {
    // The first step numbers each player's games by id, not by time of play; the second ranks the
    // first three by points, a tie going to the lower id. Place 1 is thus the player's score, and
    // its id settles ties between players.
    Rows rows = database_.query(R"(
        WITH attempts AS (
            SELECT id, player, points, row_number() OVER (PARTITION BY player ORDER BY id) AS attempt
            FROM cup_games WHERE played_at BETWEEN ? AND ?),
        counted AS (
            SELECT id, player, points, row_number() OVER (PARTITION BY player ORDER BY points DESC, id) AS place
            FROM attempts WHERE attempt <= ?)
        SELECT name, points FROM counted JOIN players ON player = players.id
        WHERE place = 1 ORDER BY points DESC, counted.id)",
                                event.start, event.end, COUNTED_GAMES);
    std::vector<Standing> table;
    while (rows.next())
        table.push_back({rows.text(0), rows.integer(1), tourPoints(table.size() + 1)});
    return table;
}

std::vector<Standing> Cup::overall(const std::vector<CupEvent>& events) {
    std::map<std::string, Standing> totals;
    for (const CupEvent& event : events) {
        for (const Standing& result : results(event)) {
            Standing& total = totals.try_emplace(result.name, Standing{result.name}).first->second;
            total.score += result.score;
            total.tourPoints += result.tourPoints;
        }
    }
    std::vector<Standing> table;
    for (const auto& [name, total] : totals)
        table.push_back(total);
    // The map lists names in order, and the stable sort keeps that order for full ties.
    std::ranges::stable_sort(table, std::greater(),
                             [](const Standing& line) { return std::pair(line.tourPoints, line.score); });
    return table;
}

} // namespace hd::server
