/*
 * Places a timer dial above the card and shows it together with the bonus game. The dial is built
 * in the second initialization step; until then layout updates pass without effect. Timer events
 * and the opening and closing of the main UI switch the view, and they all go through
 * setVisible(), which keeps the bonus game in step.
 */
#include "views/game_view/GameTimerView.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/CardPosition.h"
#include "game/data/GameSettings.h"
#include "game/data/OrientationController.h"
#include "game/ui/MainUI.h"
#include "views/game_view/BonusGame.h"
#include "views/game_view/TimerAnimation.h"

#include <algorithm>
#include <optional>

namespace hd {

namespace {

struct Placement {
    Orientation orientation;
    Skin skin;
    double scale;
    /// Of the dial's centre over the card's, in card heights. Without one, or without the room, it sits on the card.
    std::optional<double> lift;
};

// One row for each pairing of orientation and skin. For a pairing that is not listed,
// updatePosition() changes nothing and raises no event.
constexpr Placement PLACEMENTS[] = {
    {Orientation::Portrait, Skin::Vault, 0.7, 0.95},
    {Orientation::Portrait, Skin::Hall, 0.9, 1.55},
    {Orientation::Landscape, Skin::Vault, 0.55, std::nullopt},
    {Orientation::Landscape, Skin::Hall, 0.6, 0.9},
};
constexpr double GAP_TO_CARD = 5; ///< pixels

} // namespace

GameTimerView::GameTimerView() {
    globalVars().gameTimerView = this;
    setName("gameTimer");
    setTouchable(false);
    InitializationProgress::once(InitializationEvent::START_SECOND_GAME_VIEW_STEP_INITIALIZATION, this,
                                 &GameTimerView::build);

    const auto hide = [this] { setVisible(false); };
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                  &GameTimerView::updatePosition);
    GameActions::addEventListener(GameActionsEvents::SHOW_GAME_TIMER, this, &GameTimerView::showEmpty);
    GameActions::addEventListener(GameActionsEvents::HIDE_GAME_TIMER, this, hide);
    MainUI::instance().addEventListener(UIEvent::SHOW, this, hide);
    MainUI::instance().addEventListener(UIEvent::HIDE, this, &GameTimerView::showInTimedGames);
}

void GameTimerView::build() {
    dial_ = add<TimerAnimation>();
    updatePosition();
    showInTimedGames();
}

void GameTimerView::updatePosition() {
    const auto placement = std::ranges::find_if(PLACEMENTS, [](const Placement& row) {
        return row.orientation == OrientationController::orientationType() && row.skin == globalVars().skinIndex;
    });
    if (!dial_ || placement == std::end(PLACEMENTS))
        return;
    dial_->setScale(placement->scale);
    globalVars().BTScale = placement->scale;

    const Point card = CardPosition::getCentrCard();
    const double cardHeight = GameSettings::originalCardHeight * baseScale();
    // Read after the new scale has been set, so that it is the radius of the dial as shown.
    const double radius = dial_->height() / 2;
    const double lifted = card.y - std::trunc(cardHeight * placement->lift.value_or(0));
    // The lifted centre must be more than a radius below the stage's top, or the dial would be cut
    // off.
    const bool fits = placement->lift && lifted > radius;
    // With the card's centre at y = 600, a height of 400 and a lift of 0.95, the lifted centre is
    // 600 - 380 = 220. A radius of 150 fits. A radius of 250 does not, and the centre goes to 600
    // - 200 - 250 - 5 = 145, which leaves the dial's lower edge 5 pixels above the card.
    setPosition(card.x, fits ? lifted : card.y - cardHeight / 2 - radius - GAP_TO_CARD);
    // Raised after every successful layout, not just the first.
    InitializationProgress::dispatchEvent(InitializationEvent::GAME_TIMER_VIEW_INITIALIZED);
}

void GameTimerView::setTimer(double value) {
    setVisible(true);
    if (dial_)
        dial_->setTimerAnimatio(value);
}

// Needs globalVars().bonusGame to be set before the first call, as it is used without a check.
void GameTimerView::setVisible(bool visible) {
    Sprite::setVisible(visible);
    globalVars().bonusGame->setVisible(visible);
}

void GameTimerView::showInTimedGames() {
    setVisible(gameSettings().isSingleplayerGame());
}

void GameTimerView::showEmpty() {
    // The bonus game is reset first, because setTimer() then makes it visible.
    globalVars().bonusGame->reset();
    setTimer(0);
}

} // namespace hd
