#pragma once

#include "platform/core/Owner.h"

#include <functional>
#include <string>

namespace hd {

struct FacebookRequest;

/// Takes the player from the start screen straight to the room or the challenge that a friend has sent. A request that
/// arrives while the table is open waits for the player's return.
class StartScreenRequests final : public Owner {
public:
    explicit StartScreenRequests(std::function<void()> skipTitle);

    /// Acts on the request that is held, or on one that comes before the player enters the table.
    void listen();

private:
    void onFacebookNotificationRequestProcessed(const FacebookRequest& request);
    void leaveStartScreen();

    std::function<void()> skipTitle_;
    /// An invitation stays with the processor when no room is open, and must not lead to the lobby twice.
    std::string followedInvitation_;
    Scope listening_;
};

} // namespace hd
