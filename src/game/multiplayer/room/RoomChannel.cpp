#include "game/multiplayer/room/RoomChannel.h"

#include "game/multiplayer/chat/ChatRoom.h"
#include "game/multiplayer/room/RoomRecord.h"

#include <algorithm>
#include <ranges>

namespace hd {
namespace {

using enum MultiplayerCommand::Kind;

/// An honest device is never more than a round ahead.
constexpr std::ptrdiff_t MOST_WAITING_FROM_ONE = 200;

} // namespace

RoomChannel::RoomChannel(std::string ownName, const GameConfiguration& room, Wire wire)
    : ownName_(std::move(ownName)), host_(room.creator), hostsPlayers_(RoomRecord::hostsPlayers(room)),
      wire_(std::move(wire)), turn_{room.gamesPlayed} {}

void RoomChannel::send(MultiplayerCommand command) {
    if (command.isBoundToTurn())
        command.turn = command.kind == FINAL_SCORE ? Turn{turn_.game, 1} : turn_;
    wire_.toRoom(command.toLine());
}

void RoomChannel::receive(const ChatLine& line) {
    auto command = MultiplayerCommand::parse(line.message);
    if (!command || command->kind != REQUEST_MISSING_MESSAGES)
        history_.push_back(line);
    if (!command || !maySend(line.sender, *command) ||
        std::ranges::count(waiting_, line.sender, &Received::sender) >= MOST_WAITING_FROM_ONE)
        return;
    waiting_.push_back({line.sender, std::move(*command)});
    deliverDue();
}

void RoomChannel::receiveResent(const ChatLine& line) {
    if (const auto known = std::ranges::find(leftOut_, line); known != leftOut_.end()) {
        leftOut_.erase(known);
        return;
    }
    if (!MultiplayerCommand::parse(line.message))
        dispatchEvent(CHAT_RECOVERED, line);
    receive(line);
}

bool RoomChannel::maySend(const std::string& sender, const MultiplayerCommand& command) const {
    const auto speaksFor = [&](const std::string& player) {
        return player == sender || (sender == host_ && std::ranges::count(hostsPlayers_, player) > 0);
    };
    switch (command.kind) {
    case START_NEW_GAME:
    case ALL_IS_READY:
    case READY_PLAYERS_NUMBER:
    case SHOW_FOOTS:
        return sender == host_;
    case PLAYER_READY_PHASE1:
    case PLAYER_READY_PHASE2:
    case SHOW_FOOTS_COMPLETED:
        return command.player == sender;
    case PLAYER_ACTION:
        return speaksFor(command.action.player);
    case PLAYER_CHANGE_AVATAR:
    case FINAL_SCORE:
        return speaksFor(command.player);
    case REQUEST_MISSING_MESSAGES:
        return sender != ownName_;
    case CARD_CLICKED:
    case HOST_PLAYER_CHANGE_NAME:
        break;
    }
    return false;
}

// The commands of the game that has just ended are kept, because a device that is cut off may need them to finish it.
void RoomChannel::moveTo(Turn turn) {
    if (turn.game > turn_.game) {
        std::erase_if(history_, [this](const ChatLine& line) {
            const auto command = MultiplayerCommand::parse(line.message);
            return !command || !command->turn || command->turn->game < turn_.game;
        });
    }
    turn_ = std::max(turn_, turn);
    deliverDue();
}

void RoomChannel::addUsers(const std::vector<std::string>& users) {
    for (const std::string& user : users)
        isInRoom_[user] = true;
    deliverDue();
}

bool RoomChannel::isDue(const Received& received) const {
    return isInRoom_.contains(received.sender) && received.command.turn.value_or(turn_) <= turn_;
}

// A final score holds from the first card to the end of its game, since the devices may end it in different rounds.
bool RoomChannel::isOver(const MultiplayerCommand& command) const {
    const Turn turn = command.turn.value_or(turn_);
    return command.kind == FINAL_SCORE ? turn.game < turn_.game : turn < turn_;
}

void RoomChannel::deliverDue() {
    if (std::exchange(delivering_, true))
        return;
    while (isAlive()) {
        const auto due = std::ranges::find_if(waiting_, [this](const Received& each) { return isDue(each); });
        if (due == waiting_.end())
            break;
        const Received received = std::move(*due);
        waiting_.erase(due);
        if (!isInRoom_.at(received.sender) || isOver(received.command))
            continue;
        received.command.kind == REQUEST_MISSING_MESSAGES ? answerRequest(received)
                                                          : dispatchEvent(COMMAND, received.command);
    }
    delivering_ = false;
}

// The request is one line of the chat, and a long game's history may not fit. What it leaves out, the others send
// again: so out go first the commands of turns that are over, which are dropped again here, and then the oldest lines,
// which are not taken twice.
void RoomChannel::requestMissingMessages() {
    MultiplayerCommand request{.kind = REQUEST_MISSING_MESSAGES, .history = history_};
    if (!ChatRoom::fits(request.toLine())) {
        std::erase_if(request.history, [this](const ChatLine& line) {
            const auto command = MultiplayerCommand::parse(line.message);
            return command && isOver(*command);
        });
    }
    const std::vector<ChatLine> kept = std::move(request.history);
    const auto keepFrom = [&](std::size_t first) {
        request.history.assign(kept.begin() + static_cast<std::ptrdiff_t>(first), kept.end());
        return ChatRoom::fits(request.toLine());
    };
    keepFrom(*std::ranges::partition_point(std::views::iota(std::size_t{0}, kept.size() + 1),
                                           [&](std::size_t first) { return !keepFrom(first); }));
    leftOut_ = history_;
    for (const ChatLine& line : request.history)
        leftOut_.erase(std::ranges::find(leftOut_, line));
    send(std::move(request));
}

// Lines are compared, not counted: one that was sent twice would spoil a count.
void RoomChannel::answerRequest(const Received& request) {
    std::multiset<std::string_view> theirs;
    for (const auto& [sender, message] : request.command.history)
        if (sender == ownName_)
            theirs.insert(message);
    for (const auto& [sender, message] : history_)
        if (sender == ownName_ && !theirs.extract(message))
            wire_.toUser(request.sender, message);

    // Their outage may have swallowed this device's own request, or the answer to it.
    const auto wasMissed = [&](const ChatLine& line) {
        return line.sender == request.sender && std::ranges::find(history_, line) == history_.end();
    };
    if (std::ranges::any_of(request.command.history, wasMissed))
        requestMissingMessages();
    dispatchEvent(USER_RECOVERED, request.sender);
}

} // namespace hd
