#pragma once

#include "game/multiplayer/AuthenticationHandler.h"
#include "game/notification/message/Challenge.h"
#include "platform/core/Instance.h"
#include "platform/core/Value.h"

#include <set>

namespace hd {

/// The challenger's side of a challenge: it goes out through Facebook, and its results come back through the backend.
class Challenges final : public Owner, public Instance<Challenges> {
public:
    /// Nothing for a request or document of any other type.
    static std::optional<ChallengeType> typeOf(const Value& data);

    /// Lets the player, who is logged in, dare friends to beat a score.
    static void send(ChallengeType type, int score);
    /// Takes what waits for the active profile off the backend, and raises FACEBOOK_CHALLENGE_COMPLETED_BY_USER once
    /// for each result.
    static void collectResults();

private:
    void openInbox();
    void claimInbox();
    void announce(const Value& document);

    AuthenticationHandler signIn_;
    /// A second search may find a document whose deletion is still under way.
    std::set<std::string> announced_;
};

} // namespace hd
