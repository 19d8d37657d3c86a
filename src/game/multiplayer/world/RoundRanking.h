#pragma once

#include "game/ui/screens/data/RankData.h"

#include <optional>
#include <vector>

namespace hd {

/// A vs-world round's board as one of its players sees it, and the bonus that their place earns.
class RoundRanking {
public:
    struct Entry {
        std::string name;
        int score = 0;
        /// 0 for a player who has none.
        double rating = 0;
    };

    static constexpr int MAX_BONUS = 300;

    /// The entries are in rank order.
    RoundRanking(std::vector<Entry> entries, const std::string& player);

    int size() const { return static_cast<int>(entries_.size()); }
    /// The player's place on the board, from 1.
    std::optional<int> place() const;
    /// The top block, and for a player below it a separator and the rows round theirs.
    std::vector<RankData> rows() const;
    /// Nothing for a player outside the top block. `rating` is the player's before the bonus.
    std::optional<int> bonus(int rank, int rating) const;

private:
    /// The whole board up to 20 entries, 20 up to 200, and a tenth above that.
    double topBlock() const;
    int topRows() const;

    std::vector<Entry> entries_;
    std::optional<int> position_;
};

} // namespace hd
