/*
 * Holds the castle in two groups: `building_` slides up from below the stage, and `life_`, with
 * lanterns, lights, entries and hints, appears when it has arrived. A start-up event begins the
 * rise, and the home button restores the pictures and resets the entries. `layOut` sets only the
 * groups' x, so it can run during a rise without disturbing the tween of y.
 */
#include "views/start_screen_animation/Castle.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/data/GameSettings.h"
#include "platform/display/Juggler.h"
#include "views/containers/GameConteiner.h"
#include "views/start_screen_animation/CastleAnimation.h"
#include "views/start_screen_animation/EnterGameButtons.h"
#include "views/start_screen_animation/FlugerAnimation.h"
#include "views/start_screen_animation/ForestAnimation.h"
#include "views/start_screen_animation/GreenLightsAnimation.h"
#include "views/start_screen_animation/HintInStartGame.h"
#include "views/start_screen_animation/LantersAnimation.h"

namespace hd {
namespace {

constexpr Seconds RISE_TIME = 2s;
constexpr double ZOOM = 1.25;

} // namespace

template <typename Piece>
Piece& Castle::addPiece(Sprite& group) {
    Piece& piece = group.add<Piece>();
    // Pieces listed here have their pictures released and fetched again; the hints are added
    // without this and are only reset.
    pieces_.push_back(&piece);
    return piece;
}

Castle::Castle() : building_(add<Sprite>()), life_(add<Sprite>()) {
    setName("castle");
    setVisible(false);
    life_.setVisible(false);
    addPiece<ForestAnimation>(building_);
    addPiece<FlugerAnimation>(building_);
    art_ = &addPiece<CastleAnimation>(building_);
    lanterns_ = &addPiece<LantersAnimation>(life_);
    lights_ = &addPiece<GreenLightsAnimation>(life_);
    entries_ = &addPiece<EnterGameButtons>(life_);
    hints_ = &life_.add<HintInStartGame>();

    InitializationProgress::once(InitializationEvent::START_MOVE_UP, this, &Castle::rise);
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, &Castle::layOut);
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_HOME_BUTTON, this, &Castle::updateShow);
}

Size Castle::castleSize() const {
    return art_->castleSize();
}

std::vector<Rect> Castle::signAreas() const {
    // Uses the final height in place of `life_`'s present y, which is what makes the answer hold
    // before the rise. The steps go from hints to `life_`, then to the castle, then to the stage.
    const Matrix risen =
        hints_->transform().then(Matrix::translation({life_.x(), -castleSize().height})).then(globalTransform());
    std::vector<Rect> areas = hints_->signAreas();
    for (Rect& area : areas)
        area = risen.apply(area);
    return areas;
}

void Castle::onEnterFrame() {
    // Nothing here is seen before the rise ends, so no frame is spent on it.
    if (!life_.visible())
        return;
    lanterns_->showLight();
    lights_->nextStep();
    hints_->nextStep();
}

void Castle::rise() {
    // Centres the building before it is first shown.
    layOut();
    setVisible(true);
    juggler().tween(building_, RISE_TIME).to(Prop::y, -castleSize().height).then([this] { finishRise(); });
}

void Castle::finishRise() {
    // Also reached from `enterToGame`, where a rise may still be running; its tween must go, or it
    // would move the building again after the jump to the final height.
    juggler().removeTweens(building_);
    building_.setY(-castleSize().height);
    life_.setY(building_.y());
    life_.setVisible(true);
}

void Castle::enterToGame() {
    // Once zoomed in, the castle is put back to its risen place and normal scale, ready for the
    // next time the start screen is shown.
    juggler().tween(*this, GameConteiner::SPEED_HIDE_BG).to(Prop::scale, ZOOM).then([this] {
        finishRise();
        setScale(1);
    });
}

void Castle::removeCastle() {
    for (CastlePiece* piece : pieces_)
        piece->removePictures();
}

void Castle::updateShow() {
    for (CastlePiece* piece : pieces_)
        piece->update();
    entries_->setDefaultState();
    hints_->setDefaultState();
    lights_->setDefaultState();
    layOut();
}

void Castle::layOut() {
    setPosition(GameSettings::stageWidth() / 2, GameSettings::stageHeight());
    // The castle's origin is the middle of the bottom edge, so a building 800 wide starts at x
    // -400.
    building_.setX(-castleSize().width / 2);
    life_.setX(building_.x());
}

} // namespace hd
