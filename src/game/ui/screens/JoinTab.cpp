/*
 * Lists the open rooms and takes the player into one of them. load() signs in, asks for the
 * matching rooms and then for the details of each, and the buttons come back when the last detail
 * has arrived. A picked, random or invited room goes through join(), which ends a running online
 * game and signs in before it asks for a seat. After that a chat room is created and the game is
 * entered. The listing and joining requests hang on pending, so a new load or leaving by Home
 * calls them off.
 */
#include "game/ui/screens/JoinTab.h"

#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/multiplayer/appwarp/ResultMessage.h"
#include "game/multiplayer/room/RoomRecord.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/Panel.h"
#include "game/ui/control/RoomTable.h"
#include "game/ui/screens/GamePasswordPopup.h"
#include "game/ui/screens/MultiplayerScreen.h"
#include "game/utils/FacebookRequestProcessor.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/PopUpManager.h"
#include "views/game_view/GameViewBackGround.h"

namespace hd {
namespace {

constexpr Milliseconds FIRST_LOAD_DELAY = 100ms;
constexpr Milliseconds RANDOM_ROOM_NOTICE = 2000ms;

// Rooms fit for a random choice: a free seat, no password to ask for, and neither the current room
// nor one hosted under the player's own name.
bool suitsAnyone(const RoomRow& room) {
    return !room.isFull() && !room.hasPassword && room.roomId != multiplayer().roomId() &&
           room.host != ProfileUtil::getActiveProfileName();
}

// Each added line starts with its own line break, so a room with 2 of 4 seats taken shows "2/4" on
// a new line after its label. The knockout line is the opposite of errorsAllowed: it reads on when
// errors are not allowed.
std::string describe(const RoomRow& room) {
    const auto line = [](std::string_view key, const auto& value) {
        return fmt::format("\n{} : {}", localize(key), value);
    };
    const auto onOrOff = [](bool on) { return localize(on ? "on" : "off"); };
    return localize("connection.joining_game") + line("multiplayer.roomCreator", room.roomProps.creator) +
           line("game.players", fmt::format("{}/{}", room.curPlayers, room.maxPlayers)) +
           line("settings.cards", room.options().maxCardsShown) +
           line("settings.with_knockout", onOrOff(!room.options().errorsAllowed)) +
           line("settings.babyMode", onOrOff(room.options().isBabyModeEnabled));
}

/// A room that is full, has begun or seats the same name is no fault of the request, whatever the result says.
std::string refusalText(const RoomAnswer& answer) {
    const bool noSeat = answer.reason == "full" || answer.reason == "started" || answer.reason == "name_in_use";
    return noSeat ? localize("connection.join_room_error") : ResultMessage::getMessage(answer.result);
}

} // namespace

JoinTab::JoinTab(NextScreenData& nextScreenData)
    : LobbyTab(nextScreenData, std::string(MultiplayerScreen::JOIN)), search_(add<TextInput>()),
      panel_(add<Panel>(Layout::vertical())), table_(panel_.add<RoomTable>(btnSize / 2)),
      btnRandom_(addFrameButton("random_button", [this] { joinRandomRoom(); })),
      btnRefresh_(addFrameButton("refresh", [this] { load(); })) {}

void JoinTab::initializeScreen() {
    gameSettings().isAloneAtDevide = true;
    gameSettings().isSettingsChangeAllowed = false;
    search_.setName("roomSearch");
    search_.setPrompt(localize("multiplayer.roomSearch"));
    search_.addEventListener(CHANGE, this, [this] { table_.search(search_.text()); });
    // Enter works like OK, so it is ignored while the buttons are disabled.
    search_.addEventListener(TextInput::ENTER, this, [this] {
        search_.clearFocus();
        if (btnOk.enabled())
            onOkClick();
    });
    table_.addEventListener(CHANGE, this, &JoinTab::onSelectionChanged);
    enableButtons(false);
    scheduler().after(pending, FIRST_LOAD_DELAY, [this] { load(); });
    // The rooms are fetched again when the menu comes back to this screen.
    MainUI::instance().addEventListener(UIEvent::SHOW, this, [this] {
        if (MainUI::activeScreenId() == MainUI::MULTIPLAYER)
            load();
    });
}

void JoinTab::drawDefault() {
    const auto [width, height] = size();
    // The two buttons stand on the bottom edge, a gap apart around the centre: width 1000, gap 15
    // and buttons of 100 put them at 392.5 and 507.5. The table gets the height left between the
    // search field and the information line, so those are placed first.
    const double floor = height - btnSize;
    btnRandom_.setPosition((width - gap) / 2 - btnSize, floor);
    btnRefresh_.setPosition((width + gap) / 2, floor);

    const double panelWidth = std::min(width - 2 * gap, 8 * btnSize);
    search_.setWidth(4 * btnSize);
    search_.setPosition((width - search_.width()) / 2, gap);
    info.setMaxWidth(width - 2 * gap);
    info.setPosition((width - info.width()) / 2, floor - gap - info.height());
    panel_.setPosition((width - panelWidth) / 2, search_.y() + search_.height() + gap);
    table_.setSize(panelWidth - Panel::frame().width, info.y() - gap - panel_.y() - Panel::frame().height);
}

void JoinTab::load() {
    // Answers to an earlier load have to be dropped first, or they would fill the cleared table
    // and count down awaitedRooms_ for the new one.
    cancelPending();
    closePrompt();
    table_.clear();
    enableButtons(false);
    signIn([this] { requestRooms(); });
}

void JoinTab::onAuthenticationFailed() {
    // Sign-in can fail during a load, when the table is empty and only Refresh is of use, or
    // during a join, when the listed rooms can still be picked.
    enableButtons(!table_.rooms().empty());
    btnRefresh_.setEnabled(true);
    closePrompt();
}

void JoinTab::requestRooms() {
    showInfo({});
    Multiplayer::appWarp().getOnlineUsers(pending, [this](const ListAnswer& users) {
        if (users.ok())
            showInfo(fmt::format("{}: {}", localize("player.online"), users.list.size()));
    });
    Multiplayer::appWarp().getRoomsWithProperties(pending, RoomRecord::openRooms(),
                                                  [this](const MatchedRoomsAnswer& rooms) { onRoomsListed(rooms); });
}

void JoinTab::onRoomsListed(const MatchedRoomsAnswer& answer) {
    if (!answer.ok())
        showInfo(ResultMessage::getMessage(answer.result));
    // Set before the requests go out, as each answer counts it down. With no rooms no answer will
    // follow, so Refresh is enabled here at once.
    awaitedRooms_ = answer.rooms.size();
    btnRefresh_.setEnabled(awaitedRooms_ == 0);
    if (answer.ok() && awaitedRooms_ == 0)
        table_.setEmptyText(localize("connection.no_rooms_available"));
    for (const RoomData& room : answer.rooms)
        Multiplayer::appWarp().getRoomInfo(pending, room.roomId,
                                           [this](const LiveRoomAnswer& live) { onRoomInfo(live); });
}

void JoinTab::onRoomInfo(const LiveRoomAnswer& answer) {
    if (!answer.ok())
        showInfo(ResultMessage::getMessage(answer.result));
    else if (auto room = RoomRow::of(answer))
        table_.append(std::move(*room));
    // Failed and unusable answers count too; otherwise one bad room would keep the buttons
    // disabled. With three rooms, the first two answers return here and the third goes on.
    if (--awaitedRooms_ > 0)
        return;
    table_.setEmptyText(localize("connection.no_rooms_available"));
    enableButtons(true);
    // Invitations wait until now because followInvitation() selects the room in the filled table.
    FacebookRequestProcessor::onDataProcessed(pending, [this](const auto& request) { followInvitation(request); });
}

void JoinTab::followInvitation(const FacebookRequest& request) {
    if (!FacebookRequestProcessor::isInvitation(request))
        return;
    // Cleared before the join, so the next load does not follow the same invitation again.
    FacebookRequestProcessor::clear();
    if (btnOk.enabled() && table_.select(request.data["roomId"].asString().value_or("")))
        onOkClick();
}

void JoinTab::onSelectionChanged() {
    const RoomRow* room = table_.selectedRoom();
    btnOk.setVisible(room && !room->isFull());
}

void JoinTab::onOkClick() {
    globalVars().visitedOptions = false;
    const RoomRow* room = table_.selectedRoom();
    if (!room)
        return;
    gameSettings().setGameMode(GameMode::HotseatOnline);
    GameViewBackGround::setSkinIndexByGameMode(GameMode::HotseatOnline);
    enableButtons(false);
    room->hasPassword ? askForPassword(*room) : join(*room, {});
}

void JoinTab::joinRandomRoom() {
    std::vector<RoomRow> candidates;
    std::ranges::copy_if(table_.rooms(), std::back_inserter(candidates), suitsAnyone);
    if (candidates.empty())
        return MainUI::showMessage(localize("connection.no_rooms_available"));
    enableButtons(false);
    const RoomRow& room = rng().pick(candidates);
    MainUI::showMessage(describe(room));
    // The room is captured by value, as candidates is gone when the timer fires.
    scheduler().after(pending, RANDOM_ROOM_NOTICE, [this, room] {
        MainUI::hideMessage();
        join(room, {});
    });
}

void JoinTab::askForPassword(const RoomRow& room) {
    prompt_ = PopUpManager::addPopUp(std::make_unique<GamePasswordPopup>(room.name));
    // The handler keeps its own copy of the room, not a reference into the table.
    prompt_->addEventListener(COMPLETE, this, [this, room] { join(room, prompt_->password()); });
    prompt_->addEventListener(GamePasswordPopup::CANCEL, this, [this] { enableButtons(true); });
}

void JoinTab::closePrompt() {
    if (prompt_)
        prompt_->removeFromParent();
}

// Ending an online game signs the player out.
void JoinTab::join(const RoomRow& room, const std::string& password) {
    // Kept as a closure because ending the game and signing in may both take time; it holds copies
    // of the room and password until then.
    const auto ask = [this, room, password] {
        showInfo(localize("settings.connecting"));
        Multiplayer::appWarp().joinRoom(pending, room.roomId, password,
                                        [this, room](const RoomAnswer& answer) { onJoinAnswer(room, answer); });
    };
    endOnlineGame([this, ask] { signIn(ask); });
}

void JoinTab::onJoinAnswer(const RoomRow& room, const RoomAnswer& answer) {
    // A wrong password keeps the prompt open for another try; every other answer closes it.
    if (prompt_ && answer.reason == "wrong_password") {
        showInfo({});
        return prompt_->showRefusal();
    }
    closePrompt();
    if (!answer.ok())
        return onJoinFailed(room, refusalText(answer));
    MainUI::log("Joined Room id=" + room.roomId);
    Multiplayer::createChatROom(pending, room.roomId, [this, room](bool joined) {
        joined ? enterGame(room.roomProps) : onJoinFailed(room, localize("connection.join_room_error"));
    });
}

void JoinTab::onJoinFailed(const RoomRow& room, std::string message) {
    // Also needed when the seat was given but the chat room failed. The call hangs on the tab
    // rather than on pending, so cancelPending() does not drop it.
    Multiplayer::appWarp().leaveRoom(*this, room.roomId);
    showInfo(std::move(message));
    enableButtons(true);
}

void JoinTab::enableButtons(bool enabled) {
    for (ImageButton* button : {&btnOk, &btnRandom_, &btnRefresh_})
        button->setEnabled(enabled);
}

} // namespace hd
