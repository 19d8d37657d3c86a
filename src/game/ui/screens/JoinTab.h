/*
 * Declares the tab's controls and the steps from listing rooms to entering one. load() leads
 * through requestRooms(), onRoomsListed() and onRoomInfo() to a filled table. From there a pick, a
 * random choice or an invitation leads to join() and onJoinAnswer().
 */
#pragma once

#include "game/ui/screens/LobbyTab.h"
#include "game/ui/screens/data/RoomRow.h"

namespace hd {

class GamePasswordPopup;
class Panel;
class RoomTable;
class TextInput;
struct FacebookRequest;
struct MatchedRoomsAnswer;
struct RoomAnswer;

/// The tab that lists the open online rooms, and joins the one that the player picks or a random one.
class JoinTab final : public LobbyTab {
public:
    explicit JoinTab(NextScreenData& nextScreenData);

protected:
    void initializeScreen() override;
    // The prompt is a pop-up outside the tab, so it has to be closed when the tab goes.
    void screen_removedFromStageHandler() override { closePrompt(); }
    void drawDefault() override;
    void onOkClick() override;
    void onAuthenticationFailed() override;

private:
    void load();
    void requestRooms();
    void onRoomsListed(const MatchedRoomsAnswer& answer);
    void onRoomInfo(const LiveRoomAnswer& answer);
    void followInvitation(const FacebookRequest& request);
    void onSelectionChanged();

    void joinRandomRoom();
    void askForPassword(const RoomRow& room);
    void closePrompt();
    void join(const RoomRow& room, const std::string& password);
    void onJoinAnswer(const RoomRow& room, const RoomAnswer& answer);
    void onJoinFailed(const RoomRow& room, std::string message);
    void enableButtons(bool enabled);

    TextInput& search_;
    Panel& panel_;
    RoomTable& table_;
    ImageButton& btnRandom_;
    ImageButton& btnRefresh_;
    Weak<GamePasswordPopup> prompt_;
    // Room details still to come in the current load; onRoomInfo() enables the buttons when it
    // gets to zero.
    std::size_t awaitedRooms_ = 0;
};

} // namespace hd
