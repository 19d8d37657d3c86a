/*
 * Chooses what to say when a game is over. In Hotseat the order of events matters: the scoreboard
 * is copied before the new score is saved, and the result, when it comes, is measured against that
 * copy. A win is told by how it was reached, a loss in Hotseat by what its score was worth, and
 * the end of Survival by its cause.
 */
#include "game/notification/message/ResultMessages.h"

#include "event/GameActions.h"
#include "game/data/GameResult.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/notification/OwnName.h"
#include "game/notification/message/TextMessage.h"

namespace hd {

namespace {

void tellSurvivalEnd(const GameEventSurvival& reason) {
    if (gameSettings().gameMode() != GameMode::Survival)
        return;
    if (reason.wrongAnswer)
        messageInitiated({"survival_wrong_answer"});
    else if (reason.timerCompleted)
        messageInitiated({"survival_time_out"});
}

// Both messages can come for one game. A tie at the top still counts as a win by scores, while a
// winner with 8 cards against a disabled player's 10 is only the last one standing.
void tellWin(const GameResult& result) {
    const FinishedPlayer& winner = result.winner;
    const auto hasMoreCards = [&](const FinishedPlayer& player) { return player.score > winner.score; };
    const auto isRival = [&](const FinishedPlayer& player) { return player.id != winner.id && player.enabled; };
    if (std::ranges::none_of(result.players, hasMoreCards, &GameOverPlayerData::data))
        messageInitiated({"multiplayer_win_by_scores"});
    if (winner.enabled && std::ranges::none_of(result.players, isRival, &GameOverPlayerData::data))
        messageInitiated({"last_man_standing"});
}

} // namespace

ResultMessages::ResultMessages(GameRun& gameRun) {
    // After the save a record score would be on the board itself and could no longer exceed its
    // first entry.
    gameRun.addEventListener(GameEvent::GAME_OVER_BEFORE_SCOREBOARD_SAVED, this, [this] {
        if (gameSettings().gameMode() == GameMode::Hotseat)
            boardBefore_ = FScoreboard(toString(GameMode::Hotseat), FScoreboard::TOP_TEN).scores();
    });
    GameActions::addEventListener(GameActionsEvents::GAME_RESULT_UPDATED, this, &ResultMessages::onResult);
    gameBus().addEventListener(GameEvent::GAME_OVER, this, tellSurvivalEnd);
}

// Ties do not count: on a full board from 40 down to 12, 41 is a new high score, 40 and 13 make
// the top ten, and 12 does not.
std::string ResultMessages::consolation(int score, std::span<const FScoreboard::Entry> board) {
    if (board.empty() || score > board.front().score)
        return "lost_new_high_score";
    // The size is tested first, so the last place is read only on a full board.
    if (std::ssize(board) < FScoreboard::TOP_TEN || score > board[FScoreboard::TOP_TEN - 1].score)
        return "lost_top10";
    return "lost_next_time";
}

void ResultMessages::onResult(const GameResult& result) const {
    if (result.players.size() < 2)
        return;
    if (isOwnName(result.winner.name)) {
        tellWin(result);
    } else if (gameSettings().gameMode() == GameMode::Hotseat) {
        // A profile that is not among the players counts as having scored 0.
        const GameOverPlayerData* own = result.find(ProfileUtil::getActiveProfileName());
        messageInitiated({consolation(own ? own->data.score : 0, boardBefore_)});
    }
}

} // namespace hd
