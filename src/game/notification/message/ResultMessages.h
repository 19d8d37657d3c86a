#pragma once

#include "game/utils/FScoreboard.h"
#include "platform/core/Owner.h"

#include <span>

namespace hd {

class GameRun;
struct GameResult;

/// Tells how a game was won, what a lost one was still good for, and what ended a game of Survival.
class ResultMessages final : public Owner {
public:
    explicit ResultMessages(GameRun& gameRun);

    /// The id of the message for a game lost with this score, given the top ten before it, best first.
    static std::string consolation(int score, std::span<const FScoreboard::Entry> board);

private:
    void onResult(const GameResult& result) const;

    /// The local top ten as it was before the game that has just ended.
    std::vector<FScoreboard::Entry> boardBefore_;
};

} // namespace hd
