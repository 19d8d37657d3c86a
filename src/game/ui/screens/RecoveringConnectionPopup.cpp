#include "game/ui/screens/RecoveringConnectionPopup.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/ui/MainTheme.h"
#include "game/ui/control/AppleLoaderGpu.h"
#include "game/ui/renderers/RecoveringUserItemRenderer.h"
#include "platform/core/Scheduler.h"

namespace hd {

namespace {

constexpr double SIDE = 0.8;       ///< of the shorter side of the stage
constexpr double LIST_WIDTH = 0.8; ///< of the popup
constexpr Milliseconds CHAT_RETURN_TIME = 3s;
constexpr double SPINNER_HEIGHT = 0.8; ///< of the popup, where the middle of the spinner is
constexpr double SPINNER_SCALE = 1.5;  ///< of the base scale: the popup has room for a ghost that can be seen

} // namespace

RecoveringConnectionPopup::RecoveringConnectionPopup(const std::string& username) {
    externalWidth = externalHeight = SIDE * std::min(GameSettings::stageWidth(), GameSettings::stageHeight());
    if (!username.empty())
        addRow(username);
}

void RecoveringConnectionPopup::initializeScreen() {
    background.setVisible(false);
    setBackground(MainTheme::defaultBgTexture());
    btnOk.setVisible(false);
    btnClose.setVisible(false);
    subtitle.setText(localize("connection.error_recoverable"));
    // Shows that the game is still trying, and fills the room that the rows leave free.
    spinner_ = &add<AppleLoaderGpu>();
    spinner_->setScale(SPINNER_SCALE * baseScale());
    spinner_->playLoading();

    Multiplayer::appWarp().addEventListener(AppWarpEvent::PLAYER_LOST_CONNECTION, this,
                                            &RecoveringConnectionPopup::addRow);
    Multiplayer::appWarp().addEventListener(AppWarpEvent::USER_LEFT_ROOM, this,
                                            [this](const RoomUser& departure) { stopWaitingFor(departure.user); });
    // Their word in the chat may have come before the news of their outage.
    Multiplayer::appWarp().addEventListener(
        AppWarpEvent::PLAYER_RECOVER_CONNECTION, this, [this](const std::string& username) {
            if (username != multiplayer().player())
                scheduler().after(*this, CHAT_RETURN_TIME, [this, username] { stopWaitingFor(username); });
        });
    Multiplayer& hub = multiplayer();
    hub.addEventListener(MultiplayerEvent::CHAT_USER_RECOVERED_CONNECTION, this,
                         &RecoveringConnectionPopup::stopWaitingFor);
    hub.addEventListener(MultiplayerEvent::CHAT_CONNECTION_RECOVERED, this,
                         &RecoveringConnectionPopup::onChatRecovered);
    hub.addEventListener(MultiplayerEvent::MULTIPLAYER_DEACTIVATED, this, [this] { onCloseClick(); });
}

void RecoveringConnectionPopup::drawDefault() {
    setPosition((GameSettings::stageWidth() - externalWidth) / 2, (GameSettings::stageHeight() - externalHeight) / 2);
    spinner_->centerAt({externalWidth / 2, SPINNER_HEIGHT * externalHeight});
}

void RecoveringConnectionPopup::addRow(const std::string& username) {
    auto& row = content.add<RecoveringUserItemRenderer>(username, LIST_WIDTH * externalWidth);
    row.addEventListener(RecoveringUserItemRenderer::REMOVE_PLAYER, this, [this, &row] { removeRow(row); });
    rows_.push_back(&row);
}

void RecoveringConnectionPopup::removeRow(RecoveringUserItemRenderer& row) {
    std::erase(rows_, &row);
    row.removeFromParent();
    if (rows_.empty())
        onCloseClick();
}

void RecoveringConnectionPopup::stopWaitingFor(const std::string& username) {
    if (const auto row = std::ranges::find(rows_, username, &RecoveringUserItemRenderer::username); row != rows_.end())
        removeRow(**row);
}

void RecoveringConnectionPopup::onChatRecovered() {
    for (RecoveringUserItemRenderer* row : std::exchange(rows_, {}))
        row->removeFromParent();
    onCloseClick();
}

} // namespace hd
