#pragma once

#include "server/backend/Players.h"
#include "server/tournament/Calendar.h"

namespace hd::server {

/// A line of a table, which lists the best first.
struct Standing {
    std::string name;
    int score = 0;
    int tourPoints = 0;
};

/// What one player has done in an event.
struct Progress {
    int games = 0;
    int score = 0;
};

/// The world cup's arithmetic. A player's score in an event is the best of their first three games.
class Cup {
public:
    explicit Cup(Database& database) : database_(database) {}

    /// Counts a game, unless one with this fingerprint is counted already.
    void count(const std::string& fingerprint, const Player& player, Date playedAt, int points);

    Progress progress(const CupEvent& event, const std::string& name);
    /// Of equal scores, the one reached first ranks higher.
    std::vector<Standing> results(const CupEvent& event);
    /// By tournament points, then by the sum of the scores, then by name.
    std::vector<Standing> overall(const std::vector<CupEvent>& events);

private:
    Database& database_;
};

} // namespace hd::server
