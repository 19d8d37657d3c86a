/*
 * Tweens the card's horizontal scale for one phase and then dispatches the event given to play().
 * The event waits in eventName_ until endPhase() sends it, either when the tween ends or, if that
 * fell in a pause, on resuming.
 */
#include "views/game_view/CardRotate3D.h"

#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "platform/display/Juggler.h"
#include "views/game_view/BackCounter.h"
#include "views/game_view/CardPlace.h"

namespace hd {

namespace {

constexpr Seconds PHASE_DURATION = 0.1s;

void scaleCard(double scaleX) {
    if (const Weak<CardPlace>& card = globalVars().cardPlace)
        card->setScaleX(scaleX);
}

} // namespace

CardRotate3D::CardRotate3D() {
    gameBus().addEventListener(GameEvent::GAME_PAUSED, this, &CardRotate3D::onPaused);
    gameBus().addEventListener(GameEvent::GAME_RESUMED, this, &CardRotate3D::onResumed);
}

void CardRotate3D::play(double angleXFrom, double angleXTo, const Event<>& eventName) {
    // A game without a countdown has no time for the flip either, and the card is never seen mirrored.
    const bool instant = gameSettings().backCounterTimerCount == 0;
    // An instant phase from -1 to 0 runs from 1 to 0 instead.
    const double from = instant ? std::abs(angleXFrom) : angleXFrom;
    angleXTo_ = instant ? std::abs(angleXTo) : angleXTo;
    eventName_ = eventName;
    paused_ = false;

    scaleCard(from);
    juggler().removeTweens(*this);
    juggler().tween(*this, instant ? 0s : PHASE_DURATION).value(from, angleXTo_, scaleCard).then([this] {
        endPhase();
    });
}

void CardRotate3D::cancel() {
    juggler().removeTweens(*this);
    eventName_.reset();
    if (const Weak<CardPlace>& card = globalVars().cardPlace)
        card->turn(false);
}

void CardRotate3D::onPaused() {
    if (!gameSettings().isTableActive())
        return;
    paused_ = true;
    // With this tween gone, onResumed() finds none and sends the event at once. In an in-game
    // pause the tween runs on, and endPhase() holds the event if it finishes before the game
    // resumes.
    if (eventName_ && !BackCounter::inGameInPause()) {
        juggler().removeTweens(*this);
        scaleCard(angleXTo_);
    }
}

void CardRotate3D::onResumed() {
    if (!gameSettings().isTableActive())
        return;
    paused_ = false;
    if (!juggler().containsTweens(*this))
        endPhase();
}

void CardRotate3D::endPhase() {
    // The event is taken out before it is dispatched, so a handler may call play() for the next
    // phase without its event being wiped afterwards.
    if (!paused_ && eventName_)
        dispatchEvent(*std::exchange(eventName_, std::nullopt));
}

} // namespace hd
