/*
 * Works out new ratings from a list of players with their old ratings and scores, summing one Elo
 * adjustment for each opponent.
 */
#include "game/multiplayer/EloRaiting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hd {
namespace {

/// The difference in rating at which one player is expected to do ten times as well as the other.
constexpr double TENFOLD = 400;

struct Band {
    int from;
    int k;
};

// Searched from the top, so the order must stay descending: 2250 falls to the 2200 band and gets
// 16. The last band takes any int, so the search always finds one.
constexpr Band BANDS[] = {{2400, 10}, {2300, 15}, {2200, 16}, {2100, 17},
                          {2000, 18}, {1800, 20}, {1500, 25}, {std::numeric_limits<int>::min(), 30}};

int factorFor(int raiting) {
    return std::ranges::find_if(BANDS, [raiting](const Band& band) { return raiting >= band.from; })->k;
}

} // namespace

double EloRaiting::getAdjustment(const Player& player) const {
    double sum = 0;
    for (const Player& other : players_) {
        if (other.name == player.name)
            continue;
        const double expected = 1 / (1 + std::pow(10, (static_cast<double>(other.raiting) - player.raiting) / TENFOLD));
        const double actual = player.score == other.score ? 0.5 : player.score > other.score ? 1 : 0;
        sum += factorFor(player.raiting) * (actual - expected);
    }
    return sum;
}

std::optional<int> EloRaiting::getPlayerRaiting(const std::string& name) const {
    const auto player = std::ranges::find(players_, name, &Player::name);
    if (player == players_.end())
        return std::nullopt;
    // Two players at 1500 expect 0.5 each, with a factor of 25. The winner gains 12.5 and gets
    // 1513, the loser gets 1488.
    return static_cast<int>(std::floor(player->raiting + getAdjustment(*player) + 0.5));
}

} // namespace hd
