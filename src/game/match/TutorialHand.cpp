/*
 * Moves a hand picture over the table, either in passes that start themselves again or as an
 * endless pulse. Both modes first clear the earlier one through hide, then set the figure that
 * placeOnFigure reads. Each finished pass calls pass again, which goes by moving_ to repeat or to
 * hide.
 */
#include "game/match/TutorialHand.h"

#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "platform/display/Juggler.h"
#include "views/GameView.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/TableFigure.h"

namespace hd {

namespace {
constexpr double SCALE = 0.7;
}

TutorialHand::TutorialHand() : Image(Assets::getReturnTexturFromAtlas("hand_big")) {
    setName("hand");
    setTouchable(false);
    setVisible(false);
    GameActions::addEventListener(GameActionsEvents::FIGURE_POSITIONS_SET, this, [this] {
        if (moving_)
            startMoving(figure_);
        else if (visible())
            placeOnFigure();
    });
}

void TutorialHand::startMoving(FigureType figure) {
    // Has to come first, because it clears moving_: after the flag is set, it would make pass hide
    // the hand at once.
    hide();
    figure_ = figure;
    moving_ = true;
    pass();
}

void TutorialHand::pass() {
    if (!moving_)
        return hide();
    placeOnFigure();
    // Ends halfway to the seat, at half size and faded out: from x 100 towards a seat at 300, the
    // hand stops at 200.
    juggler()
        .tween(*this, 1s)
        .delay(1s)
        .ease(Ease::Out)
        .moveTo((position() + GameView::instance().playerPositions().front()) / 2)
        .to(Prop::scale, SCALE / 2)
        .to(Prop::alpha, 0)
        .then([this] { pass(); });
}

void TutorialHand::pulse(FigureType figure) {
    hide();
    figure_ = figure;
    placeOnFigure();
    juggler().tween(*this, 0.2s).to(Prop::scale, 0.9 * SCALE).repeat(Tween::FOREVER).reverse();
}

void TutorialHand::hide() {
    moving_ = false;
    juggler().removeTweens(*this);
    setVisible(false);
}

// The fingertip is the picture's top left corner.
void TutorialHand::placeOnFigure() {
    const GameTable& table = *globalVars().gameTable;
    setPosition(table.localToGlobal(table.getFigure(figure_)->pictureBounds().center()));
    setAlpha(1);
    setScale(SCALE);
    setVisible(true);
}

} // namespace hd
