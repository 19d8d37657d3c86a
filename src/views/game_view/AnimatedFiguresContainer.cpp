/*
 * Keeps one animation record per figure type and reports when the figures have come to rest. A
 * request finds its record by the figure's order and hands the movement over to it. A finished
 * flight raises `landed_` and a return raises `returning_`; these two flags decide which event
 * goes out and when. `nextStep` must be called repeatedly, because it is what notices that the
 * returns have played out.
 */
#include "views/game_view/AnimatedFiguresContainer.h"

#include "event/GameEvent.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "views/game_view/FigureAnimationData.h"
#include "views/game_view/GameTable.h"

#include <algorithm>

namespace hd {

namespace {
using State = FigureAnimationData::State;
}

AnimatedFiguresContainer::AnimatedFiguresContainer() {
    globalVars().animatedFiguresContainer = this;
    // A figure in the air must not take the touch that is meant for one beneath it.
    setTouchable(false);
    InitializationProgress::once(InitializationEvent::START_THIRD_GAME_VIEW_STEP_INITIALIZATION, this,
                                 &AnimatedFiguresContainer::build);
}

EventDispatcher& AnimatedFiguresContainer::eventDispatcher() {
    return globalVars().figureFlights;
}

void AnimatedFiguresContainer::build() {
    for (const FigureType type : FigureType::TYPES) {
        // With several flights in the air each landing sets the flag, but only the last one finds
        // the rest settled and raises the event.
        records_.push_back(&add<FigureAnimationData>(*globalVars().gameTable->getFigure(type), [this] {
            landed_ = true;
            announceLanding();
        }));
        InitializationProgress::thirdGameViewStepInitialization();
    }
}

// The order serves as index, so `FigureType::TYPES` has to list the figures by order. A negative
// order becomes a huge index and gives null, as does any lookup before `build`.
FigureAnimationData* AnimatedFiguresContainer::recordOf(FigureType figure) const {
    const auto index = static_cast<std::size_t>(figure.order);
    return index < records_.size() ? records_[index] : nullptr;
}

void AnimatedFiguresContainer::animateFigure(FigureType figure, Point tablePoint, Point seatPoint) {
    if (FigureAnimationData* record = recordOf(figure))
        record->fly(tablePoint, seatPoint);
}

void AnimatedFiguresContainer::startWaitingAnimation(FigureType figure, Point tablePoint) {
    if (FigureAnimationData* record = recordOf(figure))
        record->wait(tablePoint);
}

void AnimatedFiguresContainer::stopWaitingAnimation(FigureType figure) {
    FigureAnimationData* record = recordOf(figure);
    if (!record || record->state() != State::Waiting)
        return;
    record->hide();
    // The wait may have been all that held back the news of an earlier landing.
    announceLanding();
}

void AnimatedFiguresContainer::setEndPosition(FigureType figure, Point seatPoint) {
    if (FigureAnimationData* record = recordOf(figure))
        record->setEndPosition(seatPoint);
}

void AnimatedFiguresContainer::returnFigures() {
    landed_ = false;
    for (FigureAnimationData* record : records_) {
        if (record->state() == State::Ended || record->state() == State::Running) {
            record->startReturn();
            returning_ = true;
        }
    }
    // If an earlier return is still playing, `returning_` is already set and `nextStep` raises one
    // event for both.
    if (!returning_)
        eventDispatcher().dispatchEvent(FIGURES_RETURNED);
}

void AnimatedFiguresContainer::hideAllFigures() {
    returning_ = landed_ = false;
    for (FigureAnimationData* record : records_)
        record->hide();
}

void AnimatedFiguresContainer::nextStep() {
    if (!returning_ || std::ranges::any_of(records_, &FigureAnimationData::returnPlaying))
        return;
    // Lowered before the event, so that listeners see the return as over and `announceLanding` is
    // no longer blocked by it.
    returning_ = false;
    for (FigureAnimationData* record : records_)
        if (record->state() == State::Appearing)
            record->hide();
    eventDispatcher().dispatchEvent(FIGURES_RETURNED);
    announceLanding();
}

bool AnimatedFiguresContainer::isSettled() const {
    return !returning_ && std::ranges::none_of(records_, [](const FigureAnimationData* record) {
        return record->state() == State::Waiting || record->state() == State::Running;
    });
}

void AnimatedFiguresContainer::announceLanding() {
    if (!landed_ || !isSettled())
        return;
    landed_ = false;
    eventDispatcher().dispatchEvent(GameEvent::ANIMATION_FINISHED);
}

} // namespace hd
