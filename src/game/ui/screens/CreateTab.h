/*
 * Declares the state behind a seat-filling tab and the steps that change it. The choice of a
 * player type, the choice of a seat and a typed name each have a handler of their own, and one
 * SeatPlan is held for all of them.
 */
#pragma once

#include "game/multiplayer/room/RoomCreation.h"
#include "game/ui/screens/LobbyTab.h"
#include "game/ui/screens/data/SeatPlan.h"

namespace hd {

class PlayerSlotItemRenderer;
class TextInput;

/// The tab on which the seats are filled. OK starts a game round this device or, with an online seat, opens a room.
class CreateTab final : public LobbyTab {
public:
    explicit CreateTab(NextScreenData& nextScreenData);

protected:
    void initializeScreen() override;
    void drawLandscape() override;
    void drawPortrait() override;
    void onOkClick() override;
    void onHomeClick() override;
    // Gives OK back after a failed sign-in, so that the player can try again.
    void onAuthenticationFailed() override { btnOk.setEnabled(true); }
    void cancelPending() override;

private:
    /// A caption over its tiles.
    struct TileBox {
        Group& box;
        Group& tiles;
    };

    TileBox addTileBox(std::string_view captionKey, StyleNames style);
    void addPicker(Group& tiles, std::string_view type, std::string text);
    void addSeat(int index);
    void setColumns(int seatColumns, int computerColumns);

    void onPlayerTypeSelected(std::string_view type);
    void onPlayerSlotSelected(int index);
    void onInputTextChanged(int index, const std::string& name);
    void showSeats();
    void onSeatsChanged();
    void updateGameSettings() const;
    void updateProfileSettings() const;

    void createGame();
    void createOnlineGame();

    SeatPlan plan_;
    // Read while the tab is constructed and const from then on, so these three keep the settings
    // as they stood at that moment.
    const bool oldErrorsAllowed_ = gameSettings().errorsAllowed;
    const bool oldBabyMode_ = gameSettings().babyMode();
    const bool oldIsSwipeEnabled_ = gameSettings().isSwipeEnabled;
    const double slotSize_;
    const double tileGap_;
    // A TileBox holds references, so it can't be filled in later: all three have to be bound in
    // the constructor's initialiser list. Members are set in the order declared here, so slotSize_
    // and tileGap_ are ready before them.
    TileBox people_;
    TileBox computers_;
    TileBox seats_;
    std::vector<PlayerSlotItemRenderer*> seatTiles_;
    TextInput& password_;
    RoomCreation creation_;
};

} // namespace hd
