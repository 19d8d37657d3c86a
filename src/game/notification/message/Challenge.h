#pragma once

#include <optional>
#include <string>

namespace hd {

/// Requests and stored documents carry the number, as a text.
enum class ChallengeType { Solo = 2, VsWorld = 3 };

/// The payload of GameEvent::FACEBOOK_CHALLENGE_ACCEPTED: the player has taken up a friend's challenge.
struct ChallengeAccepted {
    /// The challenger's name and id at the social network.
    std::string sender;
    std::string senderId;
    /// Absent when the request held no number; the game then answers nothing.
    std::optional<int> score;
    ChallengeType type = ChallengeType::Solo;
};

/// The payload of GameEvent::FACEBOOK_CHALLENGE_COMPLETED_BY_USER: a friend has played the player's challenge.
struct ChallengeResult {
    ChallengeType type = ChallengeType::Solo;
    /// What was to be beaten, and what the friend made.
    int score = 0;
    int newScore = 0;
    /// The friend's id at the social network; empty when they had none.
    std::string completedByID;
    /// What the social network calls the friend, and the challenger.
    std::string completedBy;
    std::string challenger;
};

} // namespace hd
