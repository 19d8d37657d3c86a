/*
 * Follows a friend's challenge from its acceptance to the next game result, and reports the
 * outcome. onAccepted() arms a listener for one result; complete() then stores a document about it
 * and shows the outcome, directly or by way of share(), which offers it on Facebook first. In the
 * other direction, tellChallenger() shows how a friend did with the player's own challenge. Both
 * directions build their text with outcomeOf().
 */
#include "game/notification/message/ChallengeMessages.h"

#include "event/ContainerInitializationProgress.h"
#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/data/GameResult.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/notification/message/Challenge.h"
#include "game/notification/message/TextMessage.h"
#include "game/ui/MainUI.h"
#include "game/utils/Facebook.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

TextMessage outcomeOf(const ChallengeResult& result) {
    const bool isVsWorld = result.type == ChallengeType::VsWorld;
    // Beating the score takes more than reaching it: 12 against 10 is won, 10 against 10 is lost.
    return {"facebook_challenge_completed",
            {result.completedBy, localize(result.newScore > result.score ? "won" : "lost"), result.challenger,
             localize(isVsWorld ? "HintInStartGame.vsworld" : "HintInStartGame.singleplayer"),
             std::to_string(result.newScore)}};
}

void tellChallenger(const ChallengeResult& result) {
    if (!Facebook::storedId().empty() && !result.completedByID.empty())
        messageInitiated(outcomeOf(result));
}

} // namespace

ChallengeMessages::ChallengeMessages() {
    gameBus().addEventListener(GameEvent::FACEBOOK_CHALLENGE_ACCEPTED, this, &ChallengeMessages::onAccepted);
    gameBus().addEventListener(GameEvent::FACEBOOK_CHALLENGE_COMPLETED_BY_USER, this, tellChallenger);
    ContainerInitializationProgress::addEventListener(ContainerInitializationEvent::RETURN_TO_START_SCREEN, this,
                                                      &ChallengeMessages::dropChallenge);
}

void ChallengeMessages::onAccepted(const ChallengeAccepted& challenge) {
    // A waiting challenge goes first, so that one result does not answer two.
    dropChallenge();
    messageInitiated(
        {"facebook_challenge_accepted", {challenge.sender, challenge.score ? std::to_string(*challenge.score) : "?"}});
    if (challenge.score) {
        // The capture copies the challenge, because the reference may be gone by the time the game
        // ends. Without a score nothing is armed, and complete() relies on that when it takes the
        // value.
        GameActions::once(GameActionsEvents::GAME_RESULT_UPDATED, &challenge_,
                          [=, this](const GameResult& result) { complete(challenge, result.winner.allScore()); });
    }
}

void ChallengeMessages::complete(const ChallengeAccepted& challenge, int newScore) {
    // The result names the mode being played, while the document below keeps the type that was
    // accepted.
    const bool isVsWorld = gameSettings().gameMode() == GameMode::VsWorld;
    const ChallengeResult result{.type = isVsWorld ? ChallengeType::VsWorld : ChallengeType::Solo,
                                 .score = challenge.score.value(),
                                 .newScore = newScore,
                                 .completedByID = Facebook::storedId(),
                                 .completedBy = ProfileUtil::getActiveProfileName(),
                                 .challenger = challenge.sender};
    Value document = Value::map({{"facebookId", challenge.senderId},
                                 {"type", std::to_string(static_cast<int>(challenge.type))},
                                 {"score", result.score},
                                 {"newScore", result.newScore}});
    if (!result.completedByID.empty())
        document.set("completedByID", result.completedByID);
    Multiplayer::app42().insertDocument(*this, GameSettings::dbName, App42::NOTIFICATIONS, document);
    Facebook::isLoggedIn() ? share(result) : messageInitiated(outcomeOf(result));
}

void ChallengeMessages::share(const ChallengeResult& result) {
    // The callbacks may run after complete() has returned, so they carry their own copy of the
    // result. The outcome is shown once on either path: at once without a profile, else when the
    // dialog has ended, whatever came of it.
    Facebook::requestOwnProfile(*this, [this, named = result](const std::optional<SocialProfile>& own) mutable {
        if (!own)
            return messageInitiated(outcomeOf(named));
        named.completedBy = own->name;
        Facebook::shareChallenge(*this, outcomeOf(named).text(), [named](DialogOutcome outcome) {
            messageInitiated(outcomeOf(named));
            // AchievementTracker hears this event and unlocks "facebook_share", so a dialog that
            // was not finished must not raise it.
            if (outcome == DialogOutcome::Finished)
                MainUI::instance().dispatchEvent(UIEvent::FACEBOOK_SHARED);
        });
    });
}

} // namespace hd
