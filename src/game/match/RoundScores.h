#pragma once

#include "game/data/PlayerData.h"

#include <vector>

namespace hd {

/// What the grabs of one round did to the players' scores, so that it can be undone and done again.
class RoundScores {
public:
    /// Changes the player's score, and remembers by how much.
    void apply(const PlayerPtr& player, int change);

    bool hasGrabbed(const PlayerData& player) const;
    int changeOf(const PlayerData& player) const;
    std::vector<int> changes() const;

    bool undone() const { return undone_; }
    /// Under knockout, undoing a lost card lets its player back in, and leaves the card lost.
    void setUndone(bool undone, bool knockout);

private:
    struct Entry {
        PlayerPtr player;
        int change;
    };

    std::vector<Entry> entries_;
    bool undone_ = false;
};

} // namespace hd
