#pragma once

#include "game/multiplayer/AuthenticationHandler.h"
#include "game/ui/screens/generic/GenericScreen.h"

namespace hd {

struct GameConfiguration;
struct NextScreenData;

/// What the two tabs of the multiplayer screen share: Home and OK, the information line, and signing in.
class LobbyTab : public GenericScreen {
protected:
    static constexpr double GAP = 15;

    /// `tabId` is the tab's name on the multiplayer screen, which opens on it again after a rename.
    LobbyTab(NextScreenData& nextScreenData, std::string tabId);

    void initialize() override;
    void onBackClick() override { onHomeClick(); }
    void onHomeClick() override;

    /// Calls `then` when rooms can be made and joined, at once if they can. Meanwhile the information line reports.
    void signIn(std::function<void()> then);
    virtual void onAuthenticationFailed() = 0;
    /// Calls `then` when no online game runs, ending the one that does.
    void endOnlineGame(std::function<void()> then);
    /// Calls off the sign-in, and whatever waits in `pending`.
    virtual void cancelPending();

    void showInfo(std::string text);
    /// Has the game set up, and slides the menu away.
    void enterGame(const GameConfiguration& game);

    Label& info;
    Scope pending;

private:
    AuthenticationHandler authentication_;
};

} // namespace hd
