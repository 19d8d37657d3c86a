/*
 * Stands a figure in its slot and turns a finger's touch into a button action carrying its type
 * and the touch. Layout, locking, undo and redo reach it as events. Being visible and being taken
 * are kept apart, so that a redo can tell which figures to hide again.
 */
#include "views/game_view/TableFigure.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/data/Assets.h"
#include "game/data/FigurePositions.h"
#include "game/data/GameSettings.h"
#include "views/DrawFigure.h"

namespace hd {

namespace {
constexpr double IDLE_FPS = 20;
constexpr double CONTACT_RADIUS = GameSettings::originalFigureHeight / 2.5;
} // namespace

TableFigure::TableFigure(FigureType type, const FigurePositions& positions)
    : type_(type), positions_(positions),
      clip_(add<MovieClip>(Assets::getReturnTexturesFromAtlas(std::string(type.name) + "Idle"), IDLE_FPS)),
      contactArea_(addChild(DrawFigure::getCircle(CONTACT_RADIUS * baseScale()))) {
    setName(std::string(type.name));
    clip_.setLoop(false);
    // Unseen, yet `hitContent` measures its bounds, so it still widens the area that can be
    // touched.
    contactArea_.setAlpha(0);
    contactArea_.setY(-contactArea_.height());
    place();
    subscribe();
}

void TableFigure::subscribe() {
    addEventListener(TOUCH, this, &TableFigure::onTouch);

    GameActions::addEventListener(GameActionsEvents::UPDATE_FIGURE_POSITIONS, this, &TableFigure::place);
    // A layout has placed the figure by now. A shuffle is not reported, since the table would not complete the count.
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                  GameActions::figurePositionsupdate);

    // A lock stops touches only; the figure stays visible. The end of the countdown or the start
    // of a game lifts it.
    const auto unlock = [this] { setTouchable(true); };
    GameActions::addEventListener(GameActionsEvents::LOCK_FIGURES, this, [this] { setTouchable(false); });
    GameActions::addEventListener(GameActionsEvents::BACK_COUNTER_COMPLETE, this, unlock);
    gameBus().addEventListener(GameEvent::GAME_STARTED, this, unlock);

    // Both handlers call the base version on purpose: the override would rewrite `taken_`, and a
    // redo would no longer know that the figure had been taken.
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_UNDO_BUTTON, this, [this] { Sprite::setVisible(true); });
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_REDO_BUTTON, this,
                                    [this] { Sprite::setVisible(!taken_); });
}

void TableFigure::place() {
    // Scale goes first, because the height and bounds read below depend on it. A picture 100 high
    // at scale 1.5 gets y -150, which puts its bottom edge on the origin.
    clip_.setScale(gameSettings().figureOrientationScaleFactor);
    clip_.setY(-clip_.height());
    setPosition(positions_.footOf(type_, clip_.bounds().size()));
}

void TableFigure::setVisible(bool visible) {
    Sprite::setVisible(visible);
    taken_ = !visible;
}

void TableFigure::playMovie() {
    clip_.stop();
    clip_.play();
}

DisplayObject* TableFigure::hitContent(Point point) {
    // With a circle 100 wide, a point 40 right of and 40 below the centre is about 57 away, so it
    // misses the circle though it lies in its bounding square. It may still hit the picture's
    // rectangle.
    const Rect circle = contactArea_.bounds();
    const bool inCircle = (point - circle.center()).length() <= circle.width / 2;
    return inCircle || clip_.bounds().contains(point) ? this : nullptr;
}

void TableFigure::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        ButtonActions::dispatchButtonAction(ButtonActionEvents::FIGUR_CLIKED, {type_, touch});
}

} // namespace hd
