/*
 * Takes a figure's place from the moment it is grabbed until it is back on the table. The usual
 * path is wait(), fly(), landing and startReturn(), with state_ telling each method what is under
 * way, and hide() ends it from any point. Flight tweens are keyed to moving_ and the fade of a
 * return to this object, so each can be stopped or queried alone.
 */
#include "views/game_view/FigureAnimationData.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "platform/display/Juggler.h"
#include "views/game_view/TableFigure.h"

namespace hd {

namespace {

constexpr double FPS = 30;
constexpr Seconds FADE_TIME = 0.5s;
/// From a seat's point to the top left corner of the figure that rests there, in design units.
constexpr Point END_OFFSET{50, -110};

MovieClip& addClip(Sprite& parent, std::string_view frames) {
    auto& clip = parent.add<MovieClip>(Assets::getReturnTexturesFromAtlas(frames), FPS);
    clip.setLoop(false);
    clip.setTouchable(false);
    return clip;
}

} // namespace

// The figure must already have a parent, since appearance_ is added to it. moving_ has to stay
// declared before endStill_, which is built from its texture.
FigureAnimationData::FigureAnimationData(TableFigure& figure, std::function<void()> onLanded)
    : figure_(figure), onLanded_(std::move(onLanded)), moving_(addClip(*this, figure.name() + "Move")),
      endStill_(add<Image>(moving_.texture())), disappearance_(addClip(*this, Assets::HIDE_EFFECT)),
      appearance_(addClip(*figure.parent(), Assets::HIDE_EFFECT)) {
    moving_.setName(figure.name() + "Move");
    hide();
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_UNDO_BUTTON, this, [this] { setVisible(false); });
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_REDO_BUTTON, this, [this] { setVisible(true); });
    GameActions::addEventListener(GameActionsEvents::FIGURE_POSITIONS_SET, this, &FigureAnimationData::followTable);
}

void FigureAnimationData::wait(Point tablePoint) {
    leaveTable(tablePoint);
    state_ = State::Waiting;
    moving_.play();
}

void FigureAnimationData::fly(Point tablePoint, Point seatPoint) {
    // A swiped figure goes on wriggling in the air.
    if (state_ != State::Waiting && state_ != State::Running)
        leaveTable(tablePoint);
    state_ = State::Running;
    flyTo(seatPoint);
}

// A running flight is aimed anew from where the picture is now, with the full flight time again. A
// waiting figure is still at the table and ignores the seat; in the other states the pictures jump
// to the new perch.
void FigureAnimationData::setEndPosition(Point seatPoint) {
    if (state_ == State::Running)
        flyTo(seatPoint);
    else if (state_ != State::Waiting)
        placeAtSeat(perchAt(seatPoint), gameSettings().figureOnAvatarScale);
}

void FigureAnimationData::startReturn() {
    state_ = State::Appearing;
    // A flight cut short here must not land later, as that would set Ended in the middle of the
    // return.
    juggler().removeTweens(moving_);
    moving_.setVisible(false);
    // endStill_ takes over the place and size of moving_, so the figure vanishes from where it
    // was, even in mid-air.
    placeAtSeat(moving_.position(), moving_.scaleX());
    followTable();
    for (MovieClip* puff : {&appearance_, &disappearance_}) {
        puff->setVisible(true);
        puff->play();
    }

    // After an undo the figure is on the table already.
    figure_.setAlpha(figure_.visible() ? 1 : 0);
    // Visibility comes after the alpha above, which was chosen from the old visibility: a hidden
    // figure fades in from 0, while a visible one stays at 1.
    figure_.setVisible(true);
    endStill_.setAlpha(1);
    endStill_.setVisible(true);
    juggler()
        .tween(*this, FADE_TIME)
        .value(figure_.alpha(), 1, [this](double alpha) { figure_.setAlpha(alpha); })
        .value(1, 0, [this](double alpha) { endStill_.setAlpha(alpha); });
}

bool FigureAnimationData::returnPlaying() const {
    return state_ == State::Appearing &&
           (juggler().containsTweens(*this) || appearance_.isPlaying() || disappearance_.isPlaying());
}

// Both tween keys are cleared, and the figure is made opaque again in case a fade was cut off. The
// sprite itself is made visible, which lifts the hiding done by an undo; its clips are hidden one
// by one instead.
void FigureAnimationData::hide() {
    state_ = State::No;
    juggler().removeTweens(*this);
    juggler().removeTweens(moving_);
    setVisible(true);
    figure_.setAlpha(1);
    endStill_.setVisible(false);
    for (MovieClip* clip : {&moving_, &appearance_, &disappearance_}) {
        clip->stop();
        clip->setVisible(false);
    }
}

void FigureAnimationData::leaveTable(Point tablePoint) {
    hide();
    moving_.setVisible(true);
    standOn(tablePoint);
}

void FigureAnimationData::standOn(Point tablePoint) {
    moving_.setScale(gameSettings().figureOrientationScaleFactor);
    // The table point is the figure's foot, while the clip is placed by its top left corner. A
    // foot at (300, 500) on the stage and a height of 120 give (300, 380). The scale is set first
    // because the height is taken from the clip.
    moving_.setPosition(figure_.parent()->localToGlobal(tablePoint) - Point{0, moving_.height()});
}

void FigureAnimationData::followTable() {
    if (state_ == State::Waiting)
        standOn(figure_.position());
    appearance_.setScale(gameSettings().figureOrientationScaleFactor);
    appearance_.setPosition(figure_.pictureBounds().topLeft());
}

void FigureAnimationData::flyTo(Point seatPoint) {
    juggler().removeTweens(moving_);
    juggler()
        .tween(moving_, GameSettings::FIGURE_ANIMATION_SPEED)
        .moveTo(perchAt(seatPoint))
        .to(Prop::scale, gameSettings().figureOnAvatarScale)
        .then([this] {
            // Set before the callback, so that onLanded_ already finds the state Ended.
            state_ = State::Ended;
            onLanded_();
        });
}

void FigureAnimationData::placeAtSeat(Point topLeft, double scale) {
    for (Image* atSeat : std::initializer_list<Image*>{&moving_, &endStill_, &disappearance_}) {
        atSeat->setPosition(topLeft);
        atSeat->setScale(scale);
    }
}

Point FigureAnimationData::perchAt(Point seatPoint) const {
    const Point wanted = seatPoint + END_OFFSET * baseScale();
    // Measured from the texture at its final scale, because moving_ may be in the middle of
    // scaling.
    const Size size = moving_.texture().size() * gameSettings().figureOnAvatarScale;
    // On a stage 1000 wide, at base scale 1, a seat at x = 980 asks for 1030; a picture 80 wide is
    // held at 920. The picture must fit on the stage, as std::clamp needs its lower bound not to
    // exceed the upper.
    return {std::clamp(wanted.x, 0.0, GameSettings::stageWidth() - size.width),
            std::clamp(wanted.y, 0.0, GameSettings::stageHeight() - size.height)};
}

} // namespace hd
