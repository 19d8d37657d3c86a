/*
 * Takes a player through sign-in as a chain in which each service's answer starts the next step:
 * online id, backend account, rating, then rooms and chat. choosePath picks the point of entry,
 * and runs again once the id has arrived or the hub has been cleared. A new account passes through
 * chat registration and a first rating before it joins the common path at authenticateAccount.
 * Waits hang on run_ or, for chat events, on chatStep_, so that destroy can drop them together
 * before an outcome is announced.
 */
#include "game/multiplayer/AuthenticationHandler.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/ChatLink.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/multiplayer/app42/App42.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/multiplayer/appwarp/ResultMessage.h"
#include "game/utils/DB.h"
#include "game/utils/Encoder.h"
#include "platform/core/Codecs.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/ResourceManager.h"

#include <algorithm>

namespace hd {

namespace {

/// Empty when the build names no mail domain. The online id is a password, and stays out of it.
std::string mailAddressOf(std::string encodedName) {
    const std::string& domain = buildSettings().mailDomain;
    // The name must not bring a second separator into the address, so a@b goes in as a_b before
    // the domain is added.
    std::ranges::replace(encodedName, '@', '_');
    return domain.empty() ? "" : encodedName + "@" + domain;
}

} // namespace

void AuthenticationHandler::authenticate(const std::string& userName, bool withConnection) {
    destroy();
    userName_ = userName;
    encodedName_ = Encoder::encode(userName);
    withConnection_ = withConnection;
    choosePath();
}

void AuthenticationHandler::choosePath() {
    Multiplayer& hub = multiplayer();
    onlineId_ = activeOnlineId();
    // With the id and the sign-in in place, the backend steps are skipped; what remains is to join
    // the services, or nothing at all.
    if (!onlineId_.empty() && hub.isAuthenticated())
        return hub.isOnline() ? succeed() : connect();

    // What is left of an earlier sign-in, perhaps another player's, has to go first.
    if (hub.isConnected() || hub.isDeactivating() || Multiplayer::chat().isLoggedIn()) {
        report("settings.authentication");
        return hub.deactivate(run_, [this] { choosePath(); });
    }
    onlineId_.empty() ? requestOnlineId() : lookUpAccount();
}

void AuthenticationHandler::requestOnlineId() {
    report("settings.authentication");
    // The name is reserved whether or not this run still waits, so the hub sees the request through: without the id
    // the player would be locked out of their own name.
    const auto goOn = run_.guard([this](const ScriptAnswer& answer) {
        // The stored id decides before the answer does: keepId has run by now, and choosePath
        // reads the id afresh and goes on to the account.
        if (!activeOnlineId().empty())
            choosePath();
        else if (answer.ok() ? (*answer.response)["exception"] == Value("duplicateUser")
                             : answer.exception.code == "bad_name")
            refuseName();
        else
            fail(localize("connection.network_error"));
    });
    // Holds the settings of the profile that asks, so that an answer coming after a change of
    // profile does not put the id into another player's settings.
    const auto keepId = [settings = ProfileUtil::getActiveProfileSettings(),
                         goOn = goOn](const ScriptAnswer& answer) mutable {
        if (const std::string id = answer.response.value_or(Value())["userId"].asString().value_or(""); !id.empty()) {
            settings.set(ONLINE_ID, id);
            ProfileUtil::store();
        }
        goOn(answer);
    };
    // Owned by the hub and not by run_, so destroy does not keep the id from being stored; only
    // goOn falls silent with the run.
    Multiplayer::app42().runCustomCode(multiplayer(), "UserIdGenerator", Value::map({{"userName", encodedName_}}),
                                       keepId);
}

void AuthenticationHandler::lookUpAccount() {
    report("settings.authentication");
    Multiplayer::app42().getUser(run_, encodedName_, [this](const UserAnswer& answer) {
        if (answer.ok())
            authenticateAccount();
        else if (answer.notFound())
            createAccount();
        else
            fail(localize(answer.exception.httpStatus == 0 ? "connection.network_error"
                                                           : "connection.get_user_score_error"));
    });
}

void AuthenticationHandler::createAccount() {
    report("settings.auth.msg1");
    const auto onCreated = [this](const UserAnswer& answer) {
        if (answer.exception.code == "name_taken")
            return refuseName();
        // An account that exists already counts as created, so a run can pick up where an earlier
        // one stopped and still get the chat account and the rating.
        if (!answer.ok() && answer.exception.code != "account_exists")
            return fail(localize("connection.create_user_error"));
        registerInChat([this] {
            report("settings.auth.msg4");
            saveFirstRating();
        });
    };
    Multiplayer::app42().createUser(run_, encodedName_, onlineId_, mailAddressOf(encodedName_), onCreated);
}

void AuthenticationHandler::registerInChat(const std::function<void()>& then) {
    if (!Multiplayer::chat().isAvailable() && !withConnection_)
        return then();
    Multiplayer::chat().registerChat({userName_, onlineId_});
    // The same step follows success and conflict, since a chat account that is already there will
    // do as well.
    awaitChat(MultiplayerEvent::CHAT_REGISTERED, then, "conflict", then);
}

void AuthenticationHandler::saveFirstRating() {
    Multiplayer::app42().saveUserScore(run_, GameSettings::gameName, encodedName_, Rating::INITIAL,
                                       [this](const BoardAnswer& answer) {
                                           // Goes back to authentication even when loadRating
                                           // asked for the entry, so that the rating is then read
                                           // again and signIn gets the stored entry's scoreId.
                                           answer.ok() ? authenticateAccount() : fail(localize("settings.auth.msg6"));
                                       });
}

// The account has been found or made by now, so "not found" is taken as a refusal of the name and
// does not lead back to createAccount.
void AuthenticationHandler::authenticateAccount() {
    report("settings.authentication");
    Multiplayer::app42().authenticateUser(run_, encodedName_, onlineId_, [this](const UserAnswer& answer) {
        if (answer.ok())
            loadRating();
        else if (answer.notFound())
            refuseName();
        else
            fail(localize("settings.authentication_failed"));
    });
}

void AuthenticationHandler::loadRating() {
    ProfileUtil::getActiveProfileSettings().set("isNameUnique", true);
    report("settings.auth.msg2");
    Multiplayer::app42().getUserScore(run_, GameSettings::gameName, encodedName_, [this](const BoardAnswer& answer) {
        if (answer.notFound())
            return saveFirstRating();
        if (!answer.ok())
            return fail(localize("connection.get_user_score_error"));
        const BackendScore& entry = answer.response->scoreList.front();
        multiplayer().signIn(userName_, {entry.scoreId, entry.value});
        connect();
    });
}

void AuthenticationHandler::connect() {
    report("settings.connecting");
    if (!withConnection_)
        return succeed();

    // A frame later, so that a refusal which made the hub deactivate is reported in its own words.
    multiplayer().once(MultiplayerEvent::MULTIPLAYER_DEACTIVATED, &run_, [this] {
        scheduler().after(run_, 0ms, [this] { fail(localize("connection.network_error")); });
    });
    if (!multiplayer().isConnected())
        connectRooms();
    if (!Multiplayer::chat().isLoggedIn())
        logInToChat(true);
    succeedIfConnected();
}

void AuthenticationHandler::connectRooms() {
    Multiplayer::appWarp().connect(userName_, onlineId_);
    Multiplayer::appWarp().once(AppWarpEvent::CONNECTION_DONE, &run_, [this](RoomsResult result) {
        // The hub's state decides the outcome; the result only picks the message, with the
        // recoverable error worded as the plain one.
        if (multiplayer().isConnected())
            succeedIfConnected();
        else
            fail(ResultMessage::getMessage(
                result == RoomsResult::ConnectionErrorRecoverable ? RoomsResult::ConnectionError : result));
    });
}

// A refused login may only mean that an earlier run got no further than the backend's account.
void AuthenticationHandler::logInToChat(bool mayRegister) {
    Multiplayer::chat().connectChat({userName_, onlineId_});
    const auto onLogin = [this] {
        // Set up only after the login, because awaitChat has just cancelled chatStep_ and would
        // have dropped an earlier listener.
        multiplayer().once(MultiplayerEvent::CHAT_DISCONNECT, &chatStep_, [this] {
            scheduler().after(run_, 0ms, [this] { fail(localize("connection.network_error")); });
        });
        succeedIfConnected();
    };
    awaitChat(MultiplayerEvent::CHAT_LOGIN, onLogin, mayRegister ? "not-authorized" : "",
              [this] { registerInChat([this] { logInToChat(false); }); });
}

void AuthenticationHandler::awaitChat(const Event<>& success, std::function<void()> onSuccessEvent,
                                      std::string expectedError, std::function<void()> onExpectedError) {
    multiplayer().once(success, &chatStep_, [this, then = std::move(onSuccessEvent)] {
        // Comes before the next step, which may put its own listeners on chatStep_; cancelled
        // afterwards, those would be lost. It also drops the error listener, so that one wait has
        // one outcome.
        chatStep_.cancel();
        then();
    });
    multiplayer().once(MultiplayerEvent::CHAT_ERROR, &chatStep_, [=, this](const std::string& message) {
        chatStep_.cancel();
        if (Multiplayer::chat().lastError().errorCondition == expectedError)
            return onExpectedError();
        multiplayer().signOut();
        fail(message);
    });
}

void AuthenticationHandler::destroy() {
    run_.cancel();
    chatStep_.cancel();
}

void AuthenticationHandler::report(std::string_view key) {
    dispatchEvent(MultiplayerEvent::AUTHENTICATION_PROGRESS, localize(key));
}

// Rooms and chat may answer in either order. While the hub is not yet online this does nothing,
// and the later answer ends the run.
void AuthenticationHandler::succeedIfConnected() {
    if (multiplayer().isOnline())
        succeed();
}

// The listeners and the callback may drop this handler, or give it another callback.
void AuthenticationHandler::succeed() {
    destroy();
    auto callback = guard([then = onSuccess] {
        if (then)
            then();
    });
    dispatchEvent(MultiplayerEvent::AUTHENTICATION_SUCCESS, localize("settings.authentication_success"));
    callback();
}

void AuthenticationHandler::fail(const std::string& message) {
    // Comes before the event, since a listener may call authenticate again at once, and cancelling
    // afterwards would call off the new run.
    destroy();
    dispatchEvent(MultiplayerEvent::AUTHENTICATION_FAILED, message);
}

void AuthenticationHandler::refuseName() {
    destroy();
    dispatchEvent(MultiplayerEvent::AUTHENTICATION_INVALID_NAME, localize("settings.auth.msg3"));
}

} // namespace hd
