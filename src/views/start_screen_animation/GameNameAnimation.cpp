/*
 * Takes the title through its slide, rest, bounce and exit, and sends the events that other parts
 * of the start screen wait for. load creates the logo, and playIntro and moveOff then follow each
 * other through tweens. The tweens of moveOff write only bounce_ and exit_, from which layOut
 * works out the position, so a resize in the middle of the exit keeps the title on its course.
 */
#include "views/start_screen_animation/GameNameAnimation.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "platform/display/Juggler.h"
#include "views/start_screen_animation/TitleLogo.h"

namespace hd {
namespace {

constexpr double SHARE_OF_WIDTH = 0.8;
constexpr Seconds SLIDE_TIME = 0.2s;
constexpr double SLIDE_DISTANCE = 20;
constexpr Seconds REST_TIME = 2s;
constexpr Seconds BOUNCE_TIME = 0.125s;
constexpr double BOUNCE_HEIGHT = 10;
constexpr Seconds EXIT_TIME = 3s;

/// Makes `tween` bring a half into view a little beyond its place, and returns the tween that takes it back there.
Tween& slideIn(Tween& tween, DisplayObject& half) {
    half.setAlpha(0);
    // Both targets are read while the tweens are being built, with the half still in its place:
    // from x 100 it goes to 120 and back to 100.
    tween.to(Prop::x, half.x() + SLIDE_DISTANCE).to(Prop::alpha, 1).ease(Ease::In);
    return tween.chain(SLIDE_TIME).to(Prop::x, half.x()).ease(Ease::In);
}

} // namespace

GameNameAnimation::GameNameAnimation() {
    setName("title");
    setVisible(false);
    InitializationProgress::once(InitializationEvent::START_GAME_NAME_INITIALIZATION, this, &GameNameAnimation::load);
}

void GameNameAnimation::load() {
    logo_ = &add<TitleLogo>();
    layOut();
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, &GameNameAnimation::layOut);
    InitializationProgress::once(InitializationEvent::REMOVED_BLACK_LOCK, this, &GameNameAnimation::playIntro);
    InitializationProgress::firstStartScreenStepInitialization();
}

void GameNameAnimation::playIntro() {
    setVisible(true);
    // The second half is chained to the tween that brings the first one back, so it starts when
    // the first has settled. Its alpha is 0 from the outset, which hides it until then.
    Tween& first = slideIn(juggler().tween(logo_->haunt(), SLIDE_TIME), logo_->haunt());
    slideIn(first.chain(logo_->dash(), SLIDE_TIME), logo_->dash()).chain(REST_TIME).then([this] { moveOff(); });
    InitializationProgress::dispatchEvent(InitializationEvent::GAME_NAME_ANIMATION_STARTED);
}

void GameNameAnimation::moveOff() {
    const auto setter = [this](double& field) {
        return [this, &field](double value) {
            field = value;
            layOut();
        };
    };
    Tween& bounce = juggler().tween(*this, BOUNCE_TIME).value(0, BOUNCE_HEIGHT, setter(bounce_)).repeat(2).reverse();
    // The others start to move as the title begins its exit; from here on it takes no touches
    // while it fades.
    bounce.then([this] {
        setTouchable(false);
        InitializationProgress::startMoveUp();
    });
    bounce.chain(EXIT_TIME).value(0, 1, setter(exit_)).to(Prop::alpha, 0).then([this] {
        removeFromParent();
        InitializationProgress::dispatchEvent(InitializationEvent::GAME_NAME_ANIMATION_FINISHED);
    });
}

void GameNameAnimation::skipAnimation() {
    // Set before the events go out, so that their listeners can already read it.
    globalVars().skipAnimation = true;
    removeFromParent();
    InitializationProgress::dispatchEvent(InitializationEvent::GAME_NAME_ANIMATION_FINISHED);
    InitializationProgress::startMoveUp();
}

void GameNameAnimation::layOut() {
    const Size size = logo_->fitWidth(SHARE_OF_WIDTH * GameSettings::stageWidth());
    const double middle = (GameSettings::stageHeight() - size.height) / 2;
    // The title rises by two of its heights, but no further than just above the stage. With a logo
    // 200 high, a stage of 1000 takes it from 400 to 0, and a stage of 400 from 100 to -200
    // instead of -300.
    const double gone = std::max(-size.height, middle - 2 * size.height);
    setPosition((GameSettings::stageWidth() - size.width) / 2, std::lerp(middle, gone, exit_) - bounce_);
}

} // namespace hd
