/*
 * Listens for lost and recovered connections during a room game, and either repairs them or gives
 * the game up. When the chat drops, unsent messages are collected while it recovers; once it is
 * back they are sent, and the channel then asks the room for what was missed. If the recovery of
 * the chat or of the rooms service fails, online play ends and the player is taken to the
 * multiplayer screen.
 */
#include "game/multiplayer/room/RoomConnections.h"

#include "game/GameViewController.h"
#include "game/multiplayer/ChatLink.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/multiplayer/room/RoomChannel.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/RecoveringConnectionPopup.h"
#include "platform/display/Juggler.h"

namespace hd {
namespace {

void recoverChat() {
    Multiplayer::startCollectUnsentChatMessages();
    multiplayer().recoverChatConnection();
}

} // namespace

RoomConnections::RoomConnections(RoomChannel& channel) : channel_(channel) {
    Multiplayer& hub = multiplayer();
    Multiplayer::appWarp().addEventListener(AppWarpEvent::PLAYER_LOST_CONNECTION, this,
                                            &RoomConnections::onPlayerLostConnection);
    hub.addEventListener(MultiplayerEvent::CHAT_DISCONNECT, this, &recoverChat);
    hub.addEventListener(MultiplayerEvent::CHAT_CONNECTION_RECOVERED, this, &RoomConnections::onChatRecovered);
    for (const auto& failure :
         {MultiplayerEvent::CHAT_CONNECTION_RECOVERY_FAILED, MultiplayerEvent::APPWARP_CONNECTION_RECOVERY_FAILED})
        hub.addEventListener(failure, this, [] { leaveForLobby(localize("connection.network_error")); });
    channel.addEventListener(RoomChannel::USER_RECOVERED, this, [&hub](const std::string& username) {
        hub.dispatchEvent(MultiplayerEvent::CHAT_USER_RECOVERED_CONNECTION, username);
    });
    // The lobby may have lost it on the way to the table.
    if (!Multiplayer::chat().room().isJoined())
        recoverChat();
}

bool RoomConnections::wasInterrupted(const RoomsAnswer& answer) {
    // Both halves count: a connection error while the hub is connected is a real failure, and so
    // is any other result.
    return answer.result == RoomsResult::ConnectionError && !multiplayer().isConnected();
}

void RoomConnections::leaveForLobby(const std::string& message) {
    multiplayer().deactivate();
    GameViewController::instance().abandonGame();
    // The menu may still be sliding away from the join.
    MainUI& menus = MainUI::instance();
    // The tweens go first, since one that is still running would move the menu away from the
    // position set next.
    juggler().removeTweens(menus);
    menus.setPosition(0, 0);
    MainUI::hide();
    MainUI::show(MainUI::MULTIPLAYER);
    MainUI::showMessage(message);
}

void RoomConnections::onHostLeft() {
    leaveForLobby(localize("multiplayer.host_left_msg"));
}

void RoomConnections::onPlayerLostConnection(const std::string& username) {
    // A second loss while the popup is still open adds no other, so it keeps the name of the first
    // user.
    if (!popup_)
        popup_ = MainUI::showPopup<RecoveringConnectionPopup>(username);
}

void RoomConnections::onChatRecovered() {
    Multiplayer::sendUnsentChatMessages();
    channel_.requestMissingMessages();
}

} // namespace hd
