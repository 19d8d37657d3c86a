/*
 * Collects one FINAL_SCORE command per player name and, once each player in the live list has one,
 * writes the reported values back and raises AGREED. A departure shortens that list and can
 * complete the set as well, which is why check is also called from outside.
 */
#include "game/multiplayer/room/FinalScores.h"

#include <algorithm>

namespace hd {

FinalScores::FinalScores(const PlayerList& players, RoomChannel& channel) : players_(players), channel_(channel) {
    channel.addEventListener(RoomChannel::COMMAND, this, &FinalScores::onCommand);
}

// The own scores count when their echo comes, so that the others have them too before this device can leave.
void FinalScores::report() {
    reported_ = true;
    for (const PlayerPtr& player : players_)
        if (!player->isOnlinePlayer())
            channel_.send({.kind = MultiplayerCommand::FINAL_SCORE,
                           .player = player->name,
                           .count = player->score(),
                           .knockedOut = !player->enabled()});
}

void FinalScores::onCommand(const MultiplayerCommand& command) {
    // The first report for a name stands: emplace refuses a second, which then triggers no check
    // and cannot raise AGREED again.
    if (command.kind == MultiplayerCommand::FINAL_SCORE && scores_.emplace(command.player, command).second)
        check();
}

void FinalScores::check() {
    if (!std::ranges::all_of(players_, [this](const PlayerPtr& player) { return scores_.contains(player->name); }))
        return;
    for (const PlayerPtr& player : players_) {
        player->setScore(scores_.at(player->name).count);
        player->setEnabled(!scores_.at(player->name).knockedOut);
    }
    dispatchEvent(AGREED);
}

} // namespace hd
