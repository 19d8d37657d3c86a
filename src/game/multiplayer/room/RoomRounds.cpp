/*
 * Runs the rounds of a room game by linking the local view with the channel. A grab becomes a
 * claim in the synchronizer, which sends it to the room; the claims that arrive are recorded
 * through the barrier, and the answer comes back as PLAYER_ANSWERED. At the end of a round the
 * barrier waits for the other devices, and goOn() then deals again or turns to the final scores.
 * The game ends only when those are agreed. Once somebody has left, each command and each new
 * round is also a chance to catch up with tables that are further on.
 */
#include "game/multiplayer/room/RoomRounds.h"

#include "game/GameViewController.h"
#include "game/data/AIPlayerData.h"
#include "game/multiplayer/room/ClaimGlow.h"
#include "views/GameView.h"

#include <algorithm>

namespace hd {

RoomRounds::RoomRounds(GameView& view, RoomChannel& channel, std::set<std::string> users)
    : view_(view), channel_(channel),
      synchronizer_(view.players(),
                    [&channel](const PlayerAction& action) {
                        channel.send({.kind = MultiplayerCommand::PLAYER_ACTION, .action = action});
                    }),
      barrier_(std::move(users), channel, synchronizer_), finalScores_(view.players(), channel) {
    synchronizer_.addEventListener(MultiplayerEvent::PLAYER_ANSWERED, this, &RoomRounds::onPlayerAnswered);
    synchronizer_.addEventListener(Synchronizer::FIGURE_ABANDONED, this, &RoomRounds::onFigureAbandoned);
    barrier_.addEventListener(RoundBarrier::PASSED, this, &RoomRounds::goOn);
    gameBus().addEventListener(GameEvent::ROUND_OVER, this, [this] { synchronizer_.closeRound(); });
    gameBus().addEventListener(GameEvent::NEW_ROUND, this, &RoomRounds::onNewRound);
    view.controller().addEventListener(GameViewController::SETTLING_SCORES, this, &RoomRounds::recordScores);
    finalScores_.addEventListener(FinalScores::AGREED, this, &RoomRounds::endGame);
    channel.addEventListener(RoomChannel::COMMAND, this, &RoomRounds::catchUpAfterDeparture);
}

void RoomRounds::retire() {
    Owner::retire();
    barrier_.retire();
    finalScores_.retire();
    synchronizer_.reset();
}

void RoomRounds::start() {
    // Figures held over from an earlier game would otherwise still be with their players at the
    // first card.
    for (const PlayerPtr& player : view_.players())
        player->holdFigure.reset();
    view_.gameRun().startNewGame();
    beginRound();
}

void RoomRounds::beginRound() {
    claims_.clear();
    haveGrabbed_.clear();
    synchronizer_.reset();
    synchronizer_.start();
    // This comes last because it hands on commands that were waiting for this turn. A claim for
    // round 4 from a quicker device arrives during this call, and a reset after it would wipe it
    // out.
    channel_.moveTo({channel_.turn().game, channel_.turn().round + 1});
}

void RoomRounds::chooseFigure(const PlayerPtr& player, FigureType figure, Milliseconds swipeTime) {
    const std::string& name = player->name;
    // A player has one undecided claim at a time and gets one figure a round. A grab beyond that
    // never reaches the room.
    if (!view_.controller().isRoundOpen() || claims_.contains(name) || haveGrabbed_.contains(name) ||
        !synchronizer_.canClaim(figure)) {
        view_.controller().putFigureBack(figure);
        return letTryAgain(name);
    }
    // Noted before the claim is made, so that an answer during playerAction() already finds it.
    claims_.emplace(name, figure);
    ClaimGlow::show(figure, *player);
    synchronizer_.playerAction(name, figure, swipeTime);
}

void RoomRounds::onPlayerAnswered(const ResolvedClaim& claim) {
    const PlayerPtr winner = playerNamed(claim.name);
    // Only a player's first figure in a round counts. A further one goes back, and if it is the
    // right one the round closes, as nobody can win it now.
    if (haveGrabbed_.insert(claim.name).second) {
        // A wrong grab puts a point in the pot only if the player has a score above zero: wrong
        // grabs by players with 3 and 0 points add 1 in all.
        if (claim.figure == view_.gameRun().currentCard->correctFigure())
            correctGrabber_ = claim.name;
        else if (winner->score() > 0)
            ++pot_;
        if (winner->isOnlinePlayer())
            gameBus().dispatchEvent(GameEvent::FIGURE_CAPTURED, claim.figure);
        const auto index = std::ranges::find(view_.players(), winner) - view_.players().begin();
        view_.controller().giveFigure(static_cast<int>(index), claim.figure, claim.time);
    } else {
        view_.controller().putFigureBack(claim.figure);
        onFigureAbandoned(claim.figure);
    }

    // The figure is decided, whoever got it, so the claim made here is closed. It is taken out
    // before letTryAgain() looks at the claims; if its owner was the winner, haveGrabbed_ stops
    // another try.
    const auto own = std::ranges::find_if(claims_, [&](const auto& each) { return each.second == claim.figure; });
    if (own != claims_.end())
        letTryAgain(claims_.extract(own).key());
}

// Nobody can win the round any more.
void RoomRounds::onFigureAbandoned(FigureType figure) {
    if (figure == view_.gameRun().currentCard->correctFigure())
        view_.controller().closeRound();
}

// A person sees that the grab came to nothing. A computer player has to be told, or the round might wait for it.
void RoomRounds::letTryAgain(const std::string& name) {
    // The cast gives null for a person, and for a name that is no longer at the table.
    auto* computer = dynamic_cast<AIPlayerData*>(playerNamed(name).get());
    if (computer && view_.controller().isRoundOpen() && !haveGrabbed_.contains(name) && !claims_.contains(name))
        computer->getCard(view_.gameRun().currentCard.value());
}

void RoomRounds::onUserLeft(const std::string& user) {
    somebodyLeft_ = true;
    // After the report only the agreement on the scores is open, and one device fewer may complete
    // it.
    if (finalScores_.isReported())
        return finalScores_.check();
    // This may let the barrier pass, and so run goOn() and even finish() before it returns. That
    // is why the report is looked at again.
    barrier_.onUserLeft(user);
    if (!finalScores_.isReported())
        view_.controller().checkRoundOver();
    catchUpAfterDeparture();
}

void RoomRounds::onNewRound() {
    if (finalScores_.isReported())
        return;
    barrier_.arrive();
    catchUpAfterDeparture();
}

// The last claims of somebody who left count on the devices that heard them before the news, and not on the others.
// So the tables may differ on whether the round is over, or the game; it is, once any of them says so.
void RoomRounds::catchUpAfterDeparture() {
    if (!somebodyLeft_ || finalScores_.isReported())
        return;
    GameViewController& controller = view_.controller();
    // The game is over here by knockout, or because the final scores are awaited from this device.
    const bool isGameOver = controller.isDecidedByKnockout() || finalScores_.isAwaited();
    if (isGameOver || barrier_.isAwaited())
        controller.closeRound();
    // This device must have reached the end of its round first. The report is checked again in
    // case closing the round has already led to it.
    if (isGameOver && barrier_.hasArrived() && !finalScores_.isReported())
        finish();
}

void RoomRounds::goOn() {
    if (GameViewController::gameIsOver() || view_.controller().isDecidedByKnockout())
        return finish();
    payPot();
    view_.controller().dealOrEndGame();
    // Ending the game may retire this object, and then no new round may begin.
    if (isAlive())
        beginRound();
}

void RoomRounds::finish() {
    // The pot goes in before the report, so that the reported scores include it.
    payPot();
    barrier_.retire();
    synchronizer_.reset();
    finalScores_.report();
}

void RoomRounds::endGame() {
    GameViewController::setGameIsOver(true);
    view_.controller().dealOrEndGame();
}

void RoomRounds::payPot() {
    // The grabber is forgotten in any case, but the pot is not: if nobody took the right figure,
    // or the one who did has left, it stays for a later round. With 2 in the pot, a player on 5
    // goes to 7.
    const PlayerPtr player = playerNamed(std::exchange(correctGrabber_, {}));
    if (!player || pot_ == 0)
        return;
    player->setScore(player->score() + std::exchange(pot_, 0));
    recordScores();
}

void RoomRounds::recordScores() {
    GameStatistics& statistics = view_.controller().statistics();
    for (const PlayerPtr& player : view_.players()) {
        statistics.updateCards(player->name, player->score());
        statistics.updateallScore(player->name, player->allScore());
    }
}

PlayerPtr RoomRounds::playerNamed(const std::string& name) const {
    const auto player = std::ranges::find(view_.players(), name, &PlayerData::name);
    return player != view_.players().end() ? *player : nullptr;
}

} // namespace hd
