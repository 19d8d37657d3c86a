/*
 * Moves the devices of a room through the same steps, driven by commands on the channel. Each
 * device reports its progress under its own name; the host alone tallies the reports and sends the
 * command for the next step, which it then obeys like the others. Until the room is read, the
 * tally is of Go taps against maxPlayers, and afterwards of reports against the users found in the
 * room. Room calls cut off by a lost connection are repeated once it recovers, and a room that
 * cannot be shut or read sends the device back to the lobby.
 */
#include "game/multiplayer/room/GameOpening.h"

#include "event/ButtonActions.h"
#include "game/GlobalVars.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/multiplayer/room/FootCountdown.h"
#include "game/multiplayer/room/RoomConnections.h"
#include "game/multiplayer/room/RoomRecord.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/ResourceManager.h"

#include <algorithm>

namespace hd {
namespace {

using enum MultiplayerCommand::Kind;

constexpr Milliseconds REOPENING_DELAY = 7500ms;
constexpr std::string_view UNREADABLE_ROOM = "connection.room_info_error";

} // namespace

GameOpening::GameOpening(const GameConfiguration& room, RoomChannel& channel) : room_(room), channel_(channel) {
    channel.addEventListener(RoomChannel::COMMAND, this, &GameOpening::onCommand);
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_GO_BUTTON, this, &GameOpening::onGoButton);
}

void GameOpening::retire() {
    EventDispatcher::retire();
    // The delayed reopening, a write under way and a write waiting for recovery all hang on this
    // scope, so one cancel ends whichever is pending.
    write_.cancel();
    if (countdown_)
        countdown_->removeFromParent();
}

void GameOpening::onSeated() {
    seated_ = true;
    if (std::exchange(goKeptBack_, false))
        report(PLAYER_READY_PHASE1);
}

void GameOpening::reopenRoomLater() {
    if (channel_.isHost())
        scheduler().after(write_, REOPENING_DELAY, [this] { writeRoom(false); });
}

void GameOpening::onUserLeft(const std::string& user) {
    // The tap goes with its user, so a full count needs somebody else's. The one who left may also
    // have been the last one waited for, hence the attempt at the next step.
    goTaps_.erase(user);
    users_.erase(user);
    callNextStep();
}

void GameOpening::onGoButton() {
    goKeptBack_ = !seated_;
    if (seated_)
        report(PLAYER_READY_PHASE1);
}

void GameOpening::onCommand(const MultiplayerCommand& command) {
    switch (command.kind) {
    case PLAYER_READY_PHASE1:
        return onGoTap(command.player);
    case READY_PLAYERS_NUMBER:
        return multiplayer().dispatchEvent(MultiplayerEvent::READY_PLAYERS_NUMBER_CHANGED,
                                           {room_.maxPlayers, std::min(command.count, room_.maxPlayers)});
    case ALL_IS_READY:
        // A repeated call finds the step at Reading or later and is ignored, so the room is not
        // read twice. A device that is not seated stays out.
        if (seated_ && step_ < Step::Reading) {
            step_ = Step::Reading;
            multiplayer().dispatchEvent(MultiplayerEvent::MULTIPLAYER_CONFIGURED);
            readRoom();
        }
        return;
    case PLAYER_READY_PHASE2:
        haveRead_.insert(command.player);
        return callNextStep();
    case SHOW_FOOTS:
        return showFoots();
    case SHOW_FOOTS_COMPLETED:
        haveCounted_.insert(command.player);
        return callNextStep();
    case START_NEW_GAME:
        if (step_ == Step::CountingDown)
            dispatchEvent(STARTED);
        return;
    default:
        return;
    }
}

void GameOpening::onGoTap(const std::string& name) {
    if (step_ > Step::Shutting)
        return;
    multiplayer().dispatchEvent(MultiplayerEvent::ONLINE_PLAYER_READY, name);
    // Only the host counts, and a second tap by the same player adds nothing.
    if (!channel_.isHost() || !goTaps_.insert(name).second)
        return;
    channel_.send({.kind = READY_PLAYERS_NUMBER, .count = static_cast<int>(goTaps_.size())});
    if (isEveryoneThere())
        writeRoom(true);
}

// Shutting the room first makes sure that all read the right place in the deck, and that nobody slips in meanwhile.
void GameOpening::writeRoom(bool shut) {
    // Drops a delayed reopening or an earlier write, so that the latest call decides whether the
    // room is shut.
    write_.cancel();
    step_ = shut ? Step::Shutting : Step::Gathering;
    const auto done = [this, shut](const LiveRoomAnswer& answer) {
        // The repeat waits in the same scope and can be cancelled like the write itself. Any other
        // answer to a reopening is ignored, since no step follows it.
        if (RoomConnections::wasInterrupted(answer))
            multiplayer().once(MultiplayerEvent::APPWARP_CONNECTION_RECOVERED, &write_, [=, this] { writeRoom(shut); });
        else if (shut)
            onRoomShut(answer);
    };
    Multiplayer::appWarp().updateRoomProperties(
        write_, multiplayer().roomId(), RoomRecord::nextGame(channel_.turn().game, room_.curCardIndex, shut), {}, done);
}

void GameOpening::onRoomShut(const LiveRoomAnswer& answer) {
    if (!answer.ok())
        return RoomConnections::leaveForLobby(localize(UNREADABLE_ROOM));
    // Somebody may have left during the write. With 3 taps remaining of 4, the room is opened
    // again and the gathering goes on.
    if (!isEveryoneThere())
        return writeRoom(false);
    step_ = Step::Called;
    channel_.send({ALL_IS_READY});
}

void GameOpening::readRoom() {
    Multiplayer::appWarp().getRoomInfo(*this, multiplayer().roomId(),
                                       [this](const LiveRoomAnswer& answer) { onRoomRead(answer); });
}

void GameOpening::onRoomRead(const LiveRoomAnswer& answer) {
    if (RoomConnections::wasInterrupted(answer))
        return multiplayer().once(MultiplayerEvent::APPWARP_CONNECTION_RECOVERED, this, &GameOpening::readRoom);
    if (!answer.ok() || !RoomRecord::fromProperties(answer.properties))
        return RoomConnections::leaveForLobby(localize(UNREADABLE_ROOM));
    // From here on these users, and no longer maxPlayers, are the ones callNextStep waits for.
    users_ = {answer.users.begin(), answer.users.end()};
    if (!users_.contains(room_.creator))
        return RoomConnections::onHostLeft();
    // Has to precede the report, because callNextStep does nothing before Reporting. Reports from
    // faster devices are already in haveRead_ by then, and are counted when the host's own comes
    // in.
    step_ = Step::Reporting;
    dispatchEvent(ROOM_READ, answer);
    report(PLAYER_READY_PHASE2);
}

void GameOpening::showFoots() {
    if (step_ != Step::Reporting)
        return;
    step_ = Step::CountingDown;
    countdown_ = globalVars().gpuContainer->add<FootCountdown>([this] { report(SHOW_FOOTS_COMPLETED); });
}

void GameOpening::callNextStep() {
    if (!channel_.isHost() || step_ < Step::Reporting)
        return;
    const bool beforeFoots = step_ == Step::Reporting;
    std::set<std::string>& ready = beforeFoots ? haveRead_ : haveCounted_;
    // Asks whether each user has reported, not whether the sets are equal, so a report by someone
    // who has since left does not matter. With users ann and bob, a report from ann alone waits;
    // ann, bob and cy go on.
    if (!std::ranges::includes(ready, users_))
        return;
    // Emptied so that a user leaving before the step changes does not find the set complete and
    // have the command sent twice.
    ready.clear();
    channel_.send({beforeFoots ? SHOW_FOOTS : START_NEW_GAME});
}

void GameOpening::report(MultiplayerCommand::Kind kind) {
    channel_.send({.kind = kind, .player = channel_.ownName()});
}

} // namespace hd
