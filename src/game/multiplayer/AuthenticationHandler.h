#pragma once

#include "game/multiplayer/MultiplayerEvent.h"
#include "platform/core/EventDispatcher.h"

#include <functional>
#include <string>

namespace hd {

/// Signs the active profile's player in, making the online id, the accounts and the rating entry that are missing.
///
/// Each screen keeps its own, and listens to its four AUTHENTICATION events. A run ends in exactly one success, failure
/// or invalid name; when nothing is left to do, that is a success during the call.
class AuthenticationHandler final : public EventDispatcher {
public:
    /// Replaces a run that is under way. With a connection, the rooms service and the chat are joined as well.
    void authenticate(const std::string& userName, bool withConnection = true);
    /// Calls off the run that is under way.
    void destroy();

    /// Called after AUTHENTICATION_SUCCESS.
    std::function<void()> onSuccess;

private:
    void choosePath();
    void requestOnlineId();
    void lookUpAccount();
    void createAccount();
    void registerInChat(const std::function<void()>& then);
    void saveFirstRating();
    void authenticateAccount();
    void loadRating();
    void connect();
    void connectRooms();
    void logInToChat(bool mayRegister);
    /// Waits for one event of the chat. Any error but that of the expected condition fails the run.
    void awaitChat(const Event<>& success, std::function<void()> onSuccessEvent, std::string expectedError,
                   std::function<void()> onExpectedError);

    void report(std::string_view key);
    void succeedIfConnected();
    void succeed();
    void fail(const std::string& message);
    void refuseName();

    std::string userName_;
    std::string encodedName_;
    std::string onlineId_;
    bool withConnection_ = true;
    Scope run_;
    Scope chatStep_;
};

} // namespace hd
