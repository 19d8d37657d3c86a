#pragma once

#include "platform/core/Weak.h"

#include <string>

namespace hd {

class DisplayObject;
class RoomChannel;
struct RoomsAnswer;

/// Sees a room game through lost connections, its own and other players', and leads back to the lobby when it cannot.
class RoomConnections final : public Owner {
public:
    explicit RoomConnections(RoomChannel& channel);

    /// Whether a request has failed only because the connection is being recovered, and is worth making again then.
    static bool wasInterrupted(const RoomsAnswer& answer);
    /// Ends online play, and shows the multiplayer screen with a message.
    static void leaveForLobby(const std::string& message);
    static void onHostLeft();

private:
    void onPlayerLostConnection(const std::string& username);
    void onChatRecovered();

    RoomChannel& channel_;
    Weak<DisplayObject> popup_;
};

} // namespace hd
