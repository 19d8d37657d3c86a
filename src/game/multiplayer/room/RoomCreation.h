#pragma once

#include "game/data/GameConfiguration.h"
#include "platform/core/EventDispatcher.h"

namespace hd {

/// Opens a room for the signed-in player: makes it, joins its chat, writes its record and joins it.
class RoomCreation final : public EventDispatcher {
public:
    static constexpr Event<GameConfiguration> CREATED{"roomCreated"};
    /// Carries the key of a text for the player. The half-made room is removed.
    static constexpr Event<std::string_view> FAILED{"roomCreationFailed"};

    /// Takes the seats and places from `seats`, and adds the creator, the present options and a new deck.
    void start(GameConfiguration seats, std::string password);
    void cancel() { steps_.cancel(); }

private:
    void joinChat();
    void writeRecord();
    void joinRoom();
    void fail(std::string_view messageKey);

    GameConfiguration room_;
    std::string password_;
    std::string roomId_;
    Scope steps_;
};

} // namespace hd
