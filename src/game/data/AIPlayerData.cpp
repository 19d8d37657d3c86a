/*
 * Runs one computer player's thought as a small state machine over a single-shot timer. A card
 * sets the think time and the target, captures and releases by others may redirect or restart the
 * thought, and the timer's end announces the answer. `thinking_` tells whether a thought is under
 * way, even when the timer stands still for a pause or for want of a free target.
 */
#include "game/data/AIPlayerData.h"

#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/data/GameRun.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace hd {

namespace {
/// Second thoughts are quicker.
constexpr double secondaryTimeFactor = 0.6;
} // namespace

AIPlayerData::AIPlayerData(std::string playerName, int level)
    : PlayerData(std::move(playerName)), level_(&AIPlayerLevel::getLevelSettingsByLevel(level)),
      timer_(
          *this, 0ms, 1, [this] { grab(); }, TimeLine::Game) {
    avatarName = level_->avatarName;
    // Fills the list of free figures, which would otherwise be empty for the first card.
    onRoundOver();
    gameBus().addEventListener(GameEvent::FIGURE_CAPTURED, this, &AIPlayerData::onFigureCaptured);
    gameBus().addEventListener(GameEvent::FIGURE_RELEASED, this, &AIPlayerData::onFigureReleased);
    gameBus().addEventListener(GameEvent::ROUND_OVER, this, &AIPlayerData::onRoundOver);
    gameBus().addEventListener(GameEvent::GAME_PAUSED, this, &AIPlayerData::pauseThinking);
    gameBus().addEventListener(GameEvent::GAME_RESUMED, this, &AIPlayerData::resumThinking);
    GameActions::addEventListener(GameActionsEvents::UPDATE_PLAYERS_DATA, this, &AIPlayerData::onLevelChange);
    GameActions::addEventListener(GameActionsEvents::RESET_GAME, this, &AIPlayerData::onRoundOver);
}

void AIPlayerData::destroid() {
    onRoundOver();
    retire();
}

void AIPlayerData::getCard(const CardData& card) {
    thinkTime_ = level_->getAnswerTime(rng(), card);
    meansRight_ = level_->getCorrectAnswer(rng(), card);
    // A player that means to be wrong picks among all free figures, so it may still hit the right
    // one by luck.
    if (meansRight_)
        target_ = card.correctFigure();
    else
        aimAtAnyFreeFigure();
    startThinking();
}

void AIPlayerData::aimAtAnyFreeFigure() {
    target_ = freeFigures_.empty() ? std::nullopt : std::optional(rng().pick(freeFigures_));
}

bool AIPlayerData::isTargetFree() const {
    return target_ && std::ranges::count(freeFigures_, *target_) > 0;
}

void AIPlayerData::startThinking() {
    thinking_ = true;
    timer_.reset();
    timer_.setInterval(std::chrono::round<Milliseconds>(thinkTime_));
    // During a pause the thought is only prepared; GAME_RESUMED starts the timer.
    if (!GameRun::instance().paused())
        resumThinking();
}

// Without a free target it waits, still thinking, for a figure to be put back.
void AIPlayerData::resumThinking() {
    if (thinking_ && isTargetFree())
        timer_.start();
}

void AIPlayerData::grab() {
    // Cleared before the dispatch, so that a capture announced by a listener does not set off
    // another thought about the same figure.
    thinking_ = false;
    dispatchEvent(GameEvent::AI_ANSWERED, FigureType(*target_));
}

// Someone else took the target. A player that means to be right keeps its aim and waits for a
// release; the other kind aims anew. Each capture or release of the target shortens the time: 2 s
// becomes 1.2 s when it is taken and 0.72 s when it is put back.
void AIPlayerData::onFigureCaptured(const FigureType& figure) {
    std::erase(freeFigures_, figure);
    if (!thinking_ || target_ != figure)
        return;
    thinkTime_ *= secondaryTimeFactor;
    if (!meansRight_)
        aimAtAnyFreeFigure();
    startThinking();
}

void AIPlayerData::onFigureReleased(const FigureType& figure) {
    if (std::ranges::count(freeFigures_, figure) == 0)
        freeFigures_.push_back(figure);
    // With no target at all, value_or() lets the released figure match, and the player takes it as
    // its aim.
    if (!thinking_ || target_.value_or(figure) != figure)
        return;
    target_ = figure;
    thinkTime_ *= secondaryTimeFactor;
    startThinking();
}

void AIPlayerData::onRoundOver() {
    // The old target stays in place, but without `thinking_` no handler acts on it.
    thinking_ = false;
    timer_.reset();
    freeFigures_.assign(FigureType::TYPES.begin(), FigureType::TYPES.end());
}

void AIPlayerData::onLevelChange(const AiLevelChange& change) {
    if (change.name != name)
        return;
    // A thought under way keeps its time and aim; the new level counts from the next card.
    level_ = &AIPlayerLevel::getLevelSettingsByLevel(change.level);
    GameActions::dispatchGameAction(GameActionsEvents::UPDATE_AI_LEVEL);
}

} // namespace hd
