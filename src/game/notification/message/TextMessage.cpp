/*
 * Looks up a message's text by its id and puts messages on the game bus for its listeners.
 */
#include "game/notification/message/TextMessage.h"

#include "event/GameBus.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

std::string TextMessage::text() const {
    return ResourceManager::instance().getString("message." + id, parameters);
}

void messageInitiated(const TextMessage& message) {
    gameBus().dispatchEvent(GameEvent::TEXT_MESSAGE_INITIATED, {message});
}

} // namespace hd
