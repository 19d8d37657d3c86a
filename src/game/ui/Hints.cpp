#include "game/ui/Hints.h"

#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "platform/ui/Label.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/Players.h"

namespace hd {
namespace {

constexpr double HINT_ALPHA = 0.8;
/// Shares of the stage: from where down the corner buttons stand, and how far from each side the castle's door begins.
constexpr double CORNER_BUTTONS_TOP = 0.85;
constexpr double BESIDE_DOOR = 0.41;

// The tutorial's hint, in design units.
constexpr double TUTORIAL_MARGIN = 8;
/// What it leaves free on its left, for the player's seat.
constexpr double SEAT_WIDTH = 1.05 * GameSettings::defaulAvatarWidth;
/// How far the back row of figures reaches above the middle of the stage.
constexpr double FIGURES_TOP = 420;
/// The most that the paper above the text, and that below it, may take of the hint's height.
constexpr double PAPER_SHARE = 0.14;
/// What each of the scroll's rolled ends takes of its width.
constexpr double ROLL_SHARE = 0.09;

/// Ordinary hints open several at a time, so two must fit side by side also on a tall screen.
void fitHalfOfStage(Callout& callout) {
    const DisplayObject* origin = callout.origin();
    const bool flanksDoor = origin && !gameSettings().isTableActive() &&
                            origin->globalBounds().center().y > CORNER_BUTTONS_TOP * GameSettings::stageHeight();
    const double room =
        GameSettings::stageWidth() * (flanksDoor ? BESIDE_DOOR : 0.5) - Theme::instance().callout().stageMargin;
    callout.setScale(std::min(1.0, room / callout.size().width));
}

/// The hint is a banner over the table, and its text shrinks where the strip above the figures is low.
void fitAboveFigures(Callout& callout, Label& label) {
    const double margin = TUTORIAL_MARGIN * baseScale();
    const double width = GameSettings::stageWidth() - SEAT_WIDTH * baseScale() - margin;
    const double height = GameSettings::stageHeight() / 2 - FIGURES_TOP * baseScale() - margin;
    Insets padding = Theme::instance().callout().padding;
    padding.top = padding.bottom = std::min(padding.top, PAPER_SHARE * height);
    padding.left = padding.right = std::max(padding.left, ROLL_SHARE * width);
    callout.setStageMargin(margin);
    callout.setLayout(Layout::vertical(0, Align::Center, Align::Center).withPadding(padding));
    label.setWidth(width - padding.left - padding.right);
    label.setMaxHeight(height - padding.top - padding.bottom);
}

/// A hint over a seat would seem to name that player; one over a figure hides it, which matters less.
void keepOffTheTable(Callout& callout) {
    const GlobalVars& views = globalVars();
    if (!gameSettings().isTableActive() || !views.players)
        return;
    std::vector<Weak<DisplayObject>> seats;
    for (const Weak<Player>& seat : views.players->visualObjects())
        seats.emplace_back(seat.get());
    std::vector<Weak<DisplayObject>> figures;
    for (const FigureType figure : FigureType::TYPES)
        if (views.gameTable)
            figures.emplace_back(views.gameTable->getFigure(figure));
    callout.keepClearOf(std::move(seats), std::move(figures));
}

} // namespace

Callout& Hints::show(std::string text, DisplayObject& origin, Callout::Direction direction, double widthShare,
                     bool closeOnTouch) {
    auto& callout = globalVars().hintsContainer->add<Callout>(origin, direction);
    callout.add<Label>(std::move(text), MainTheme::LABEL_SMALL_DARK_CENTERED)
        .setMaxWidth(GameSettings::getBiggerSide() * widthShare);
    callout.setAlpha(HINT_ALPHA);
    callout.setCloseOnTouch(closeOnTouch);
    keepOffTheTable(callout);
    if (widthShare <= MainUI::HINT_WIDTH) {
        fitHalfOfStage(callout);
        GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, &callout,
                                      [&callout] { fitHalfOfStage(callout); });
    }
    if (closeOnTouch) {
        std::erase_if(open_, [](const Weak<Callout>& hint) { return !hint; });
        open_.emplace_back(callout);
    } else {
        gameBus().once(GameEvent::REPOS_GOHINT, &callout, &Callout::close);
    }
    return callout;
}

Callout& Hints::showForTutorial(std::string text, DisplayObject& origin) {
    auto& callout = globalVars().tutorialHintsContainer->add<Callout>(origin, Callout::Direction::TopRight);
    auto& label = callout.add<Label>(std::move(text), MainTheme::LABEL_SMALL_DARK_CENTERED);
    const auto fit = [&callout, &label] { fitAboveFigures(callout, label); };
    fit();
    GameActions::addEventListener(GameActionsEvents::UPDATE_CALLOUT_POSITIONS, &callout, fit);
    callout.setCloseOnTouch(false);
    return callout;
}

void Hints::closeOpen() {
    for (const Weak<Callout>& callout : std::exchange(open_, {})) {
        if (callout) {
            callout->close();
        }
    }
}

} // namespace hd
