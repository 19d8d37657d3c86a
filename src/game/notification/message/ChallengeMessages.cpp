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
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

std::string ownNetworkId() {
    return ProfileUtil::getActiveProfileSettings()["facebookId"].asString().value_or("");
}

TextMessage outcomeOf(const ChallengeResult& result) {
    const bool isVsWorld = result.type == ChallengeType::VsWorld;
    return {"facebook_challenge_completed",
            {result.completedBy, localize(result.newScore > result.score ? "won" : "lost"), result.challenger,
             localize(isVsWorld ? "HintInStartGame.vsworld" : "HintInStartGame.singleplayer"),
             std::to_string(result.newScore)}};
}

void tellChallenger(const ChallengeResult& result) {
    if (!ownNetworkId().empty() && !result.completedByID.empty())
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
    dropChallenge();
    messageInitiated(
        {"facebook_challenge_accepted", {challenge.sender, challenge.score ? std::to_string(*challenge.score) : "?"}});
    if (challenge.score) {
        GameActions::once(GameActionsEvents::GAME_RESULT_UPDATED, &challenge_,
                          [=, this](const GameResult& result) { complete(challenge, result.winner.allScore()); });
    }
}

void ChallengeMessages::complete(const ChallengeAccepted& challenge, int newScore) {
    const bool isVsWorld = gameSettings().gameMode() == GameMode::VsWorld;
    const ChallengeResult result{.type = isVsWorld ? ChallengeType::VsWorld : ChallengeType::Solo,
                                 .score = challenge.score.value(),
                                 .newScore = newScore,
                                 .completedByID = ownNetworkId(),
                                 .completedBy = ProfileUtil::getActiveProfileName(),
                                 .challenger = challenge.sender};
    Value document = Value::map({{"facebookId", challenge.senderId},
                                 {"type", std::to_string(static_cast<int>(challenge.type))},
                                 {"score", result.score},
                                 {"newScore", result.newScore}});
    if (!result.completedByID.empty())
        document.set("completedByID", result.completedByID);
    Multiplayer::app42().insertDocument(*this, GameSettings::dbName, App42::NOTIFICATIONS, document);
    messageInitiated(outcomeOf(result));
}

} // namespace hd
