#pragma once

#include "event/GameEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"

namespace hd {

/// The bus of the game's own events. A game is over only once: until the next start, a further GAME_OVER is blanked.
class GameBus final : public EventDispatcher, public Instance<GameBus> {
public:
    GameBus() {
        addEventListener(GameEvent::GAME_STARTED, this, [this] { gameOverCalled_ = false; });
    }

    using EventDispatcher::dispatchEvent;
    void dispatchEvent(const Event<GameEventSurvival>& event, GameEventSurvival reason = {}) {
        EventDispatcher::dispatchEvent(std::exchange(gameOverCalled_, true) ? GameEvent::BLANK_EVENT : event, reason);
    }

private:
    bool gameOverCalled_ = false;
};

inline GameBus& gameBus() {
    return GameBus::instance();
}

} // namespace hd
