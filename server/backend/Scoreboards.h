#pragma once

#include "server/backend/Players.h"
#include "server/backend/Rounds.h"

#include <vector>

namespace hd::server {

struct Score {
    int id;
    std::string playerName;
    int value;
    /// From 1 in a ranking, else 0.
    int rank = 0;
};

/// Some of a board's entries.
struct ScoreList {
    std::string board;
    std::vector<Score> scores;
};

/// The ratings, the best results and the rounds' scores. Higher values rank first, and equal ones by age.
class Scoreboards {
public:
    Scoreboards(Database& database, const Rounds& rounds) : database_(database), rounds_(rounds) {}

    ScoreList save(const std::string& board, const Player& player, int value);
    ScoreList edit(int scoreId, const Player& player, int value);

    /// Oldest first.
    ScoreList entriesOf(const std::string& board, const std::string& name);
    /// The player's best entry, with its place in the ranking.
    ScoreList rankOf(const std::string& board, const std::string& name);
    ScoreList ranking(const std::string& board);
    ScoreList rankingAmong(const std::string& board, std::vector<std::string> names);

private:
    Database& database_;
    const Rounds& rounds_;
};

} // namespace hd::server
