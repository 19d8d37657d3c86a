/*
 * Builds the card layer when the fourth initialization step starts, and lets a touch hide the
 * countdown. It starts hidden and does not show itself.
 */
#include "views/game_view/CardsContainer.h"

#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "views/game_view/BackCounter.h"
#include "views/game_view/CardBackContainer.h"
#include "views/game_view/CardPlace.h"

namespace hd {

CardsContainer::CardsContainer() {
    setVisible(false);
    InitializationProgress::once(InitializationEvent::START_FOURTH_GAME_VIEW_STEP_INITIALIZATION, this,
                                 &CardsContainer::build);
    addEventListener(TOUCH, this, &CardsContainer::onTouch);
}

void CardsContainer::build() {
    // The deck is added before the card place, so the card lies on top of it.
    add<CardBackContainer>();
    add<CardPlace>();
}

void CardsContainer::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !BackCounter::gameWithPauseButton())
        globalVars().backCounter->setVisible(false);
}

} // namespace hd
