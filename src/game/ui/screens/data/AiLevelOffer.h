#pragma once

#include "game/data/GameMode.h"
#include "game/data/GameResult.h"

namespace hd {

/// After a game of one against the computer: a tougher rival for a winner, an easier one for a loser.
struct AiLevelOffer {
    static std::optional<AiLevelOffer> after(const GameResult& result, GameMode mode, std::string_view ownName);

    /// Changes the rival at the table, and in the line-up that the next games begin with.
    void accept() const;

    std::string rivalName;
    int level = 1;
    std::string_view labelKey;
};

} // namespace hd
