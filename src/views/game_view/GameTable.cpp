/*
 * Keeps the figures in slots numbered by their type's order and hands them out by type. Two timers
 * take turns to animate them: idlePause_ runs once and starts idleCheck_, which ticks until a
 * figure has been animated and then gives way to the pause again. Until build() has run the slots
 * are empty, so lookups return nothing.
 */
#include "views/game_view/GameTable.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "platform/core/Random.h"

#include <ranges>

namespace hd {

GameTable::GameTable()
    : idlePause_(*this, GameSettings::IdleAnimationDelay, 1, [this] { idleCheck_.start(); }),
      idleCheck_(*this, GameSettings::IdleAnimationCheckInterval, Timer::ENDLESS, [this] { checkIdleAnimation(); }) {
    globalVars().gameTable = this;
    InitializationProgress::once(InitializationEvent::START_THIRD_GAME_VIEW_STEP_INITIALIZATION, this,
                                 &GameTable::build);
}

void GameTable::build() {
    // The table is placed before the figures are made.
    updatePositions();
    for (const FigureType type : FigureType::TYPES) {
        figures_[static_cast<std::size_t>(type.order)] = add<TableFigure>(type, positions_);
        InitializationProgress::thirdGameViewStepInitialization();
    }
    idlePause_.start();
    // Subscribed after the figures, so that this report is the last of a layout.
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, [this] {
        updatePositions();
        GameActions::figurePositionsupdate();
    });
}

void GameTable::updatePositions() {
    setPosition(GameSettings::stageWidth() / 2, GameSettings::stageHeight() / 2);
}

TableFigure* GameTable::getFigure(FigureType type) const {
    return figures_[static_cast<std::size_t>(type.order)].get();
}

std::optional<Point> GameTable::getFigurePosition(FigureType type) const {
    // The null check covers a call before build(), which gives no position rather than a wrong
    // one.
    const TableFigure* figure = getFigure(type);
    return figure ? std::optional(figure->position()) : std::nullopt;
}

void GameTable::showAllFigures() {
    for (const Weak<TableFigure>& figure : figures_)
        if (figure)
            figure->setVisible(true);
}

DisplayObject* GameTable::hitContent(Point point) {
    // Later figures are tried first, so where two pictures overlap the one added last gets the
    // touch. If no picture is hit, the ordinary test decides.
    for (const Weak<TableFigure>& figure : figures_ | std::views::reverse)
        if (figure && figure->visible() && figure->touchable() && figure->pictureBounds().contains(point))
            return figure.get();
    return Sprite::hitContent(point);
}

void GameTable::checkIdleAnimation() {
    if (!rng().chance(GameSettings::IdleAnimationProb))
        return;
    // Relies on filled slots: idleCheck_ is started only by idlePause_, which build() starts after
    // making the figures.
    TableFigure& figure = *rng().pick(figures_);
    // Picking a hidden figure costs only this tick, as idleCheck_ goes on and the next one draws
    // again.
    if (!figure.visible())
        return;
    idleCheck_.reset();
    figure.playMovie();
    if (shown())
        SoundController::playSound(figure.type().name);
    idlePause_.restart();
}

} // namespace hd
