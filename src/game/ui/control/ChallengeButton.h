/*
 * Sends the challenge when the base button reports a login, be it fresh or already there.
 */
#pragma once

#include "game/ui/control/FacebookButton.h"
#include "game/utils/Challenges.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

/// Dares friends to beat a score.
class ChallengeButton final : public FacebookButton {
public:
    ChallengeButton(ChallengeType type, int score) : FacebookButton(localize("challenge")) {
        setName("challenge");
        // Copies the type and score, since the tap comes after the constructor has returned.
        addEventListener(LOGIN_COMPLETE, this, [=] { Challenges::send(type, score); });
    }
};

} // namespace hd
