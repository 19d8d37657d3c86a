/*
 * Loads the vane's two pictures at different stages of the start-up and shows the one that suits
 * the stage's shape, choosing again when a picture arrives or the layout changes.
 */
#include "views/start_screen_animation/FlugerAnimation.h"

#include "event/GameActions.h"
#include "event/InitializationEvent.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"

namespace hd {
namespace {

constexpr CastlePiece::Picture VANES[] = {{Assets::FLUGER, {50, -50}}, {Assets::FLUGER_2, {50, -50}}};

} // namespace

FlugerAnimation::FlugerAnimation() : CastlePiece(VANES) {
    loadAt(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION, *images().front());
    loadAt(InitializationEvent::START_GAME_NAME_INITIALIZATION, *images().back());
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, &FlugerAnimation::chooseVane);
}

void FlugerAnimation::arrived(Image& image) {
    // The shift needs the picture's width, so it is made on arrival.
    image.setX(image.x() + image.width() / 2);
    chooseVane();
    CastlePiece::arrived(image);
}

// A square stage counts as wide. The first entry of VANES has to stay the wide one.
void FlugerAnimation::chooseVane() {
    const bool tall = GameSettings::stageHeight() > GameSettings::stageWidth();
    images().front()->setVisible(!tall);
    images().back()->setVisible(tall);
}

} // namespace hd
