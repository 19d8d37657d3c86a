/*
 * Places the go button over the card and turns a touch on it into CLICK_GO_BUTTON. The picture and
 * the listeners are set up only once GAME_VIEW_INICIALIZED has come. From then on bus and button
 * events decide whether it shows, and two placing methods decide where. A layout update moves it
 * without changing its visibility, so it is in the right place when it is next shown.
 */
#include "views/game_view/ButtonGo.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/CardPosition.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "particles/Click.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "views/game_view/CardsMotion.h"

namespace hd {
namespace {

constexpr double CORNER_SCALE = 0.9;
/// The share of its width and height that lies on the card.
constexpr double CORNER_OVERLAP = 0.75;

} // namespace

ButtonGo::ButtonGo() {
    globalVars().buttonGo = this;
    setName(std::string(Assets::BUTTON_GO));
    InitializationProgress::once(InitializationEvent::GAME_VIEW_INICIALIZED, this, &ButtonGo::build);
}

void ButtonGo::build() {
    add<Image>(Assets::getReturnTexturFromAtlas(Assets::BUTTON_GO));
    placeOnCard();

    addEventListener(TOUCH, this, &ButtonGo::onTouch);
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, &ButtonGo::layOut);
    gameBus().addEventListener(GameEvent::GAME_RESET, this, [this] {
        placeOnCard();
        setVisible(true);
    });
    gameBus().addEventListener(GameEvent::GAME_STARTED, this, [this] { setVisible(false); });
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_PAUSE_BUTTON, this, [this] { setVisible(false); });
    // Only games with hand-turned cards and more than one player get the button back here. In the
    // others it stays hidden after a pause until GAME_RESET.
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_RESUME_BUTTON, this, [this] {
        if (gameSettings().flipCardManually && !gameSettings().isSingleplayerGame())
            showInCorner();
    });
}

void ButtonGo::showInCorner() {
    placeInCorner();
    setVisible(true);
}

void ButtonGo::layOut() {
    gameSettings().flipCardManually&& GameRun::running() ? placeInCorner() : placeOnCard();
}

void ButtonGo::placeOnCard() {
    setScale(1);
    setPosition(CardPosition::getCentrCard() - Point{width(), height()} / 2);
}

void ButtonGo::placeInCorner() {
    setScale(CORNER_SCALE);
    const Point card = Point{GameSettings::originalCardWidth, GameSettings::originalCardHeight} * baseScale();
    // With a card 200 wide centred on x = 0 and a button 100 wide, x is 100 - 75 = 25. The button
    // spans 25 to 125, so a quarter hangs over the edge.
    setPosition(CardPosition::getCentrCard() + card / 2 - Point{width(), height()} * CORNER_OVERLAP);
}

void ButtonGo::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Began)
        return;
    // Hidden before the action goes out, so a listener that shows the button again has the last
    // word.
    setVisible(false);
    // The sparks fly out from under the card, which has to be read at once.
    parent()->addChildAt(Click::click(*this), parent()->childIndex(*globalVars().cardsMotion));
    ButtonActions::dispatchButtonAction(ButtonActionEvents::CLICK_GO_BUTTON);
}

} // namespace hd
