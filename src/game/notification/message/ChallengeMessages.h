#pragma once

#include "platform/core/Owner.h"

namespace hd {

struct ChallengeAccepted;
struct ChallengeResult;

/// Follows a challenge between friends: it names the score to beat, leaves the outcome on the backend for the
/// challenger, and tells both sides how it went.
class ChallengeMessages final : public Owner {
public:
    ChallengeMessages();

    /// Forgets a challenge that has not been played to its end.
    void dropChallenge() { challenge_.cancel(); }

private:
    void onAccepted(const ChallengeAccepted& challenge);
    void complete(const ChallengeAccepted& challenge, int newScore);
    void share(const ChallengeResult& result);

    Scope challenge_;
};

} // namespace hd
