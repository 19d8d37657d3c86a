/*
 * Turns taps, swipes and the computers' choices into `PLAYER_ANSWERED`, which `handOver` passes to
 * the other devices or straight to `giveFigure`. `dragged_` has a slot for each figure, indexed by
 * its `order`, and a filled slot bars any other tap, swipe or computer from starting on that
 * figure. A swipe ends in `endSwipe`, or in `putBack` when it fails or takes too long.
 * `FIGURE_CAPTURED` goes out before the answer, and `FIGURE_RELEASED` if the figure returns to the
 * table.
 */
#include "game/match/GrabInput.h"

#include "event/ButtonActions.h"
#include "event/GameBus.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "game/multiplayer/Multiplayer.h"
#include "platform/core/Scheduler.h"
#include "views/GameView.h"
#include "views/game_view/AnimatedFiguresContainer.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/TableFigure.h"

#include <numbers>

namespace hd {

namespace {

// A player has one figure at a time, and can grab again only once `holdFigure` has been emptied.
bool canGrab(const PlayerData& player) {
    return player.enabled() && !player.holdFigure;
}

} // namespace

GrabInput::GrabInput(GameView& view, const RoundFlow& rounds) : view_(view), rounds_(rounds) {
    ButtonActions::addEventListener(ButtonActionEvents::GPU_TOUCHED_ENDED, this, &GrabInput::touchEnd);
    gameBus().addEventListener(GameEvent::PLAYER_ANSWERED, this, &GrabInput::handOver);
    gameBus().addEventListener(GameEvent::GAME_STARTED, this, &GrabInput::listenToComputers);
    gameBus().addEventListener(GameEvent::GAME_OVER, this, &GrabInput::dropSwipes);
}

std::size_t GrabInput::seatAimedAt(Point from, Point to, std::span<const Point> seats) {
    const auto angleTo = [from](Point point) { return std::atan2(point.y - from.y, point.x - from.x); };
    const auto miss = [&](Point seat) {
        // Only the direction counts, not the distance. `remainder` folds the difference into -π to
        // π: a swipe at 179° misses a seat at -179° by 2°, not by 358°. Between equal misses the
        // earlier seat wins.
        return std::abs(std::remainder(angleTo(to) - angleTo(seat), 2 * std::numbers::pi));
    };
    return static_cast<std::size_t>(std::ranges::min_element(seats, {}, miss) - seats.begin());
}

// Unlike `dropSwipes`, this only forgets the swipes: no figure is shown again and no
// `FIGURE_RELEASED` is sent.
void GrabInput::reset() {
    for (auto& drag : dragged_)
        drag.reset();
}

// A flick that is still under way when the time runs out has come too late.
void GrabInput::dropSwipes() {
    for (const FigureType& figure : FigureType::TYPES)
        if (dragged_[figure.order])
            putBack(figure);
}

// The tutorial's computer player only takes what the script gives it.
void GrabInput::listenToComputers() {
    // `GAME_STARTED` comes with every game; without this, a computer's answer would be handled
    // once for each game played so far.
    computers_.cancel();
    if (GameViewController::isInteractiveTutorialStarted())
        return;
    for (const PlayerPtr& player : view_.players()) {
        player->addEventListener(
            GameEvent::AI_ANSWERED, &computers_,
            [this, seated = std::weak_ptr(player)](FigureType figure) { grabAtOnce(figure, seated.lock()); });
    }
}

void GrabInput::onTableClick(FigureType figure) {
    if (!gameSettings().isSwipeEnabled)
        grabAtOnce(figure, view_.players().front());
}

void GrabInput::grabAtOnce(FigureType figure, const PlayerPtr& player) {
    if (!GameRun::running() || !rounds_.isOpen() || !canGrab(*player) || dragged_[figure.order])
        return;
    gameBus().dispatchEvent(GameEvent::FIGURE_CAPTURED, figure);
    gameBus().dispatchEvent(GameEvent::PLAYER_ANSWERED, {figure, player});
}

void GrabInput::touchBegin(const FigureTouch& begun) {
    const FigureType figure = begun.figure;
    auto& drag = dragged_[figure.order];
    if (!gameSettings().isSwipeEnabled || !GameRun::running() || !rounds_.isOpen() || drag)
        return;
    drag.emplace(begun.touch.id, begun.touch.position, scheduler().now());
    // The timer belongs to the drag's own `window`, so it ends with the drag and cannot put back a
    // figure that has since been handed over.
    scheduler().after(drag->window, GameSettings::maxSwipeTime, [this, figure] { putBack(figure); });
    gameBus().dispatchEvent(GameEvent::FIGURE_CAPTURED, figure);

    GameTable& table = *globalVars().gameTable;
    globalVars().animatedFiguresContainer->startWaitingAnimation(figure, table.getFigurePosition(figure).value());
    // The waiting animation stands in for the figure from now on, so `putBack` must both show the
    // one and stop the other.
    table.getFigure(figure)->setVisible(false);
}

void GrabInput::touchEnd(const Touch& touch) {
    for (const FigureType& figure : FigureType::TYPES)
        if (const auto& drag = dragged_[figure.order]; drag && drag->id == touch.id)
            endSwipe(figure, touch);
}

void GrabInput::endSwipe(FigureType figure, const Touch& touch) {
    // Start and time are read out first, as the drag that holds them is dropped before the answer
    // is sent.
    const Point start = dragged_[figure.order]->start;
    const Milliseconds swipeTime = scheduler().now() - dragged_[figure.order]->began;
    // The player is whoever the swipe points to, since all players at the device share one screen.
    const PlayerPtr player = view_.players().at(seatAimedAt(start, touch.position, view_.playerPositions()));
    const bool isFlick =
        touch.phase == TouchPhase::Ended && (touch.position - start).length() > GameSettings::minSwipeDistance;
    // A swipe towards a computer's or an online player's seat gives them nothing: their figures
    // come by other ways. A cancelled touch, or one no longer than `minSwipeDistance`, is no flick
    // either.
    if (!isFlick || !GameRun::running() || !canGrab(*player) || player->isComputer() || player->isOnlinePlayer())
        return putBack(figure);
    dragged_[figure.order].reset();
    gameBus().dispatchEvent(GameEvent::PLAYER_ANSWERED, {figure, player, swipeTime});
}

void GrabInput::putBack(FigureType figure) {
    dragged_[figure.order].reset();
    // If someone else has taken the figure during the swipe, it must stay hidden and nothing is
    // released.
    if (rounds_.isTaken(figure))
        return;
    globalVars().gameTable->getFigure(figure)->setVisible(true);
    gameBus().dispatchEvent(GameEvent::FIGURE_RELEASED, figure);
    globalVars().animatedFiguresContainer->stopWaitingAnimation(figure);
}

void GrabInput::handOver(const Grab& grab) {
    const auto index = static_cast<int>(std::ranges::find(view_.players(), grab.player) - view_.players().begin());
    // The swipe time matters only between devices; in a local game the answer is checked without
    // one.
    if (multiplayer().isMultiplayerStarted())
        multiplayer().chooseFigure(index, grab.figure, grab.swipeTime);
    else
        giveFigure(index, grab.figure, {});
}

void GrabInput::giveFigure(int playerIndex, FigureType figure, std::optional<Milliseconds> time) {
    const PlayerPtr player = view_.players().at(static_cast<std::size_t>(playerIndex));
    // A figure still held from the round before does not count: another device's card may have turned sooner.
    if (rounds_.hasGrabbed(*player))
        return;
    // Ends a swipe that another finger may still have on this figure, along with its timer.
    dragged_[figure.order].reset();
    GameTable& table = *globalVars().gameTable;
    table.getFigure(figure)->setVisible(false);
    globalVars().animatedFiguresContainer->animateFigure(figure, table.getFigurePosition(figure).value(),
                                                         view_.playerPositions().at(playerIndex));
    // Set before the answer is checked, so that `canGrab` already refuses this player a second
    // figure.
    player->holdFigure = figure;
    view_.gameRun().checkAnswer(figure, player, time);
    SoundController::playSound(SoundController::FIGURE);
}

} // namespace hd
