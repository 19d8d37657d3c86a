#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>

namespace hd {

/// A platform's leaderboard service: GameCircle, Play Games or Game Center.
class LeaderboardExtension : public EventDispatcher {
public:
    /// The service has started.
    static constexpr Event<> READY{"serviceReady"};
    /// Carries the player's alias.
    static constexpr Event<std::string> SIGNED_IN{"signedIn"};

    /// False when the service cannot be had, or is not available on this device.
    virtual bool create() = 0;
    /// Has the service's own notices appear at the top centre of the screen.
    virtual void placePopupsAtTop() = 0;

    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;

    virtual void submitScore(const std::string& boardId, int score) = 0;
    /// With an empty id the service offers all of the game's boards.
    virtual void showLeaderboard(const std::string& boardId) = 0;
};

} // namespace hd
