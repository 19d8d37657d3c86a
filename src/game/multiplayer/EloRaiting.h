#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hd {

/// The ratings after one game, by the Elo method: every player is paired with every other.
class EloRaiting {
public:
    struct Player {
        std::string name;
        /// Before the game.
        int raiting = 0;
        int score = 0;
    };

    explicit EloRaiting(std::vector<Player> players) : players_(std::move(players)) {}

    double getAdjustment(const Player& player) const;
    /// The new rating, rounded once and halves upward. Nothing for somebody who did not play.
    std::optional<int> getPlayerRaiting(const std::string& name) const;

private:
    std::vector<Player> players_;
};

} // namespace hd
