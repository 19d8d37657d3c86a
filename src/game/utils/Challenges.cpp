/*
 * Sends a challenge as a Facebook request and later turns the backend documents that answer it
 * into game events. Once the request dialog finishes, the player's Facebook id is written into
 * their user document, after a sign-in if there is no online id yet. Collecting searches the
 * notifications by the stored id, announces what is new and asks for the deletion of each document
 * found. An announcement needs two profile requests in a row, so its event comes later, and only
 * if both succeed.
 */
#include "game/utils/Challenges.h"

#include "event/GameBus.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/multiplayer/app42/App42.h"
#include "game/utils/Facebook.h"
#include "game/utils/FacebookRequestProcessor.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr std::string_view SOLO = FacebookRequestProcessor::REQUEST_TYPE_SOLO_CHALLENGE;
constexpr std::string_view VS_WORLD = FacebookRequestProcessor::REQUEST_TYPE_VSWORLD_CHALLENGE;

/// Anybody can leave a document, so nothing in it is taken on trust.
std::optional<ChallengeResult> readResult(const Value& document) {
    const auto type = Challenges::typeOf(document);
    const auto score = document["score"].asInt();
    const auto newScore = document["newScore"].asInt();
    const std::string completedByID = Facebook::idOf(document["completedByID"]);
    // The three tests on optionals ask whether a value is there, not whether it is nonzero, so a
    // score of 0 still counts as a result.
    if (!type || !score || !newScore || completedByID.empty())
        return std::nullopt;
    return ChallengeResult{*type, *score, *newScore, completedByID};
}

} // namespace

std::optional<ChallengeType> Challenges::typeOf(const Value& data) {
    const std::string type = data["type"].asString().value_or("");
    if (type != SOLO && type != VS_WORLD)
        return std::nullopt;
    return type == SOLO ? ChallengeType::Solo : ChallengeType::VsWorld;
}

void Challenges::send(ChallengeType type, int score) {
    // A solo challenge over 1200 points travels as type "2" with score 1200; `typeOf` maps the "2"
    // back to Solo.
    const Value data = Value::map({{"type", type == ChallengeType::Solo ? SOLO : VS_WORLD}, {"score", score}});
    Facebook::showRequestDialog(instance(), localize("challenge"), localize("challenge"), data,
                                [](DialogOutcome outcome) {
                                    if (outcome == DialogOutcome::Finished)
                                        instance().openInbox();
                                });
}

// The backend hands results only to the online player whose document bears their address.
void Challenges::openInbox() {
    if (!activeOnlineId().empty())
        return claimInbox();
    // Set before the sign-in starts, so that its success finds the callback in place.
    signIn_.onSuccess = [this] { claimInbox(); };
    signIn_.authenticate(ProfileUtil::getActiveProfileName(), false);
}

void Challenges::claimInbox() {
    // The settings and the online id are captured when the request starts. If the active profile
    // changes before the answer arrives, the Facebook id still goes to the profile that asked.
    const auto claim = [this, settings = ProfileUtil::getActiveProfileSettings(),
                        onlineId = activeOnlineId()](const std::optional<SocialProfile>& profile) mutable {
        if (profile) {
            settings.set(Facebook::ID_KEY, profile->id);
            Facebook::link(*this, onlineId, profile->id, [](Facebook::LinkOutcome) {});
        }
    };
    Facebook::requestOwnProfile(*this, claim);
}

void Challenges::collectResults() {
    // A profile can bring its id to a device without Facebook. The results then wait for one that can show them.
    const std::string id = Facebook::storedId();
    if (id.empty() || !Facebook::isLoggedIn())
        return;
    Challenges& self = instance();
    const auto onFound = [&self](const StorageAnswer& answer) {
        if (!answer.ok())
            return;
        for (const auto& [docId, document] : answer.response->jsonDocList) {
            // The key joins id and content: the same document found twice is announced once, while
            // changed content under the same id counts as new.
            if (self.announced_.insert(docId + document.toJson()).second)
                self.announce(document);
            // Stands outside the condition, so a document that was announced before, or that
            // `readResult` turns down, is deleted as well.
            Multiplayer::app42().deleteDocumentById(self, GameSettings::dbName, App42::NOTIFICATIONS, docId);
        }
    };
    Multiplayer::app42().findDocumentByKeyValue(self, GameSettings::dbName, App42::NOTIFICATIONS, Facebook::ID_KEY, id,
                                                onFound);
}

void Challenges::announce(const Value& document) {
    const std::optional<ChallengeResult> result = readResult(document);
    if (!result)
        return;
    Facebook::requestOwnProfile(*this, [this, result](const std::optional<SocialProfile>& challenger) {
        if (!challenger)
            return;
        // `challenger` is a reference into the outer callback's argument; `[=]` copies the profile
        // itself, which therefore still exists when the second answer comes.
        Facebook::requestProfile(*this, result->completedByID, [=](const std::optional<SocialProfile>& taker) {
            if (!taker)
                return;
            ChallengeResult named = *result;
            named.challenger = challenger->name;
            named.completedBy = taker->name;
            gameBus().dispatchEvent(GameEvent::FACEBOOK_CHALLENGE_COMPLETED_BY_USER, named);
        });
    });
}

} // namespace hd
