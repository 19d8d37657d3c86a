/*
 * Wraps the platform's social extension, so that callers deal in checked ids and parsed profiles
 * instead of raw JSON. Callbacks are tied to their owner before they are handed to the extension,
 * and answers pass through the id check on their way to the caller. Linking is the exception in
 * its route: it goes to the game's backend, where it first finds the user's document and then
 * updates it.
 */
#include "game/utils/Facebook.h"

#include "game/data/BuildSettings.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/utils/ProfileUtil.h"
#include "platform/extensions/Extensions.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

SocialExtension& social() {
    return *extensions().social;
}

SocialExtension::GraphDone profileReader(const Owner& owner, Facebook::ProfileDone done) {
    // A failed request, unreadable JSON and a missing or malformed id all end the same way: `done`
    // is called with nothing. A missing name is tolerated and becomes empty.
    return owner.guard([done = std::move(done)](const std::optional<std::string>& json) {
        const Value fields = Value::fromJson(json.value_or("")).value_or(Value());
        const SocialProfile profile{Facebook::idOf(fields["id"]), fields["name"].asString().value_or("")};
        done(profile.id.empty() ? std::nullopt : std::optional(profile));
    });
}

} // namespace

void Facebook::init() {
    if (isSupported())
        social().initFacebook(buildSettings().facebookAppId);
}

bool Facebook::isSupported() {
    // The extension may be absent. Testing the pointer first keeps `social()` from dereferencing
    // null, and `isLoggedIn` relies on the same order.
    return extensions().social && social().isFacebookSupported();
}

bool Facebook::isLoggedIn() {
    return isSupported() && social().isLoggedIn();
}

void Facebook::logIn(const Owner& owner, std::function<void(bool)> done) {
    social().logIn(std::string(READ_PERMISSIONS), owner.guard([done = std::move(done)](DialogOutcome outcome) {
        // Any outcome other than Finished is reported as not logged in.
        done(outcome == DialogOutcome::Finished);
    }));
}

bool Facebook::isId(std::string_view text) {
    // "12_34" passes; "12/34" and an empty text do not.
    return !text.empty() && text.find_first_not_of("0123456789_") == std::string_view::npos;
}

std::string Facebook::idOf(const Value& value) {
    const std::string text = value.asString().value_or("");
    return isId(text) ? text : "";
}

std::string Facebook::storedId() {
    return idOf(ProfileUtil::getActiveProfileSettings()[ID_KEY]);
}

void Facebook::requestOwnProfile(const Owner& owner, ProfileDone done) {
    social().requestOwnProfile(profileReader(owner, std::move(done)));
}

void Facebook::requestProfile(const Owner& owner, const std::string& id, ProfileDone done) {
    if (isId(id))
        social().requestProfile(id, profileReader(owner, std::move(done)));
    else
        done(std::nullopt);
}

void Facebook::requestFriends(const Owner& owner, SocialExtension::FriendsDone done) {
    social().requestFriends(owner.guard([done = std::move(done)](std::optional<std::vector<SocialProfile>> friends) {
        // A failed request stays an empty optional, which callers can tell apart from a list with
        // no friends in it.
        if (friends)
            std::erase_if(*friends, [](const SocialProfile& each) { return !isId(each.id); });
        done(friends);
    }));
}

void Facebook::showRequestDialog(const Owner& owner, const std::string& message, const std::string& title,
                                 const Value& data, SocialExtension::DialogDone done) {
    social().showRequestDialog(message, title, data.isNull() ? "" : data.toJson(), owner.guard(std::move(done)));
}

void Facebook::shareChallenge(const Owner& owner, const std::string& text, SocialExtension::DialogDone done) {
    const BuildSettings& build = buildSettings();
    social().showShareDialog({localize("challenge"), localize("hauntdash"), text, build.gameSite, build.gamePicture},
                             owner.guard(std::move(done)));
}

void Facebook::link(const Owner& owner, const std::string& onlineId, const std::string& id,
                    std::function<void(LinkOutcome)> done) {
    const auto onFound = [&owner, id, done = std::move(done)](const StorageAnswer& found) {
        if (!found.ok())
            return done(LinkOutcome::NoDocument);
        BackendDocument document = found.response->jsonDocList.front();
        // The document goes back as it was found, with the id set in it, so its other fields are
        // sent along. `done` hears of success only after this second answer.
        Multiplayer::app42().updateDocumentById(owner, GameSettings::dbName, App42::USERS, document.docId,
                                                document.jsonDoc.set(ID_KEY, id), [done](const StorageAnswer& written) {
                                                    done(written.ok() ? LinkOutcome::Linked : LinkOutcome::NotWritten);
                                                });
    };
    Multiplayer::app42().findDocumentByKeyValue(owner, GameSettings::dbName, App42::USERS, "userId", onlineId, onFound);
}

} // namespace hd
