#pragma once

#include "game/data/GameConfiguration.h"
#include "game/multiplayer/MultiplayerCommand.h"
#include "platform/core/EventDispatcher.h"

#include <map>
#include <set>

namespace hd {

/// A device's end of the commands of a room. It hands on a command only if its sender may give it, and only in the turn
/// that it is meant for, however early, late or often it arrives. After an outage it gets back what was missed.
class RoomChannel final : public EventDispatcher {
public:
    static constexpr Event<MultiplayerCommand> COMMAND{"command"};
    /// Carries the name of a user who is back from an outage.
    static constexpr Event<std::string> USER_RECOVERED{"userRecovered"};

    struct Wire {
        std::function<void(const std::string& line)> toRoom;
        std::function<void(const std::string& user, const std::string& line)> toUser;
    };

    RoomChannel(std::string ownName, const GameConfiguration& room, Wire wire);

    const std::string& ownName() const { return ownName_; }
    bool isHost() const { return ownName_ == host_; }

    void send(MultiplayerCommand command);
    /// For every line of the chat room, group or private, this device's own too.
    void receive(const ChatLine& line);
    void requestMissingMessages();

    // What has been waiting for one of these changes is handed on during the call.
    Turn turn() const { return turn_; }
    /// Never goes back.
    void moveTo(Turn turn);
    void addUsers(const std::vector<std::string>& users);
    void removeUser(const std::string& user) { isInRoom_[user] = false; }

private:
    struct Received {
        std::string sender;
        MultiplayerCommand command;
    };

    bool maySend(const std::string& sender, const MultiplayerCommand& command) const;
    bool isDue(const Received& received) const;
    bool isOver(const MultiplayerCommand& command) const;
    void deliverDue();
    void answerRequest(const Received& request);

    std::string ownName_;
    std::string host_;
    std::vector<std::string> hostsPlayers_;
    Wire wire_;
    Turn turn_;
    /// Somebody of whom nothing has been heard yet may be a user whose chat is quicker than the rooms service.
    std::map<std::string, bool> isInRoom_;
    std::vector<Received> waiting_;
    bool delivering_ = false;
    std::vector<ChatLine> history_;
};

} // namespace hd
