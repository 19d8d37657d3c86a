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
    /// A line of the chat that was missed here and has been sent again by the one who said it.
    static constexpr Event<ChatLine> CHAT_RECOVERED{"chatRecovered"};

    struct Wire {
        std::function<void(const std::string& line)> toRoom;
        std::function<void(const std::string& user, const std::string& line)> toUser;
    };

    RoomChannel(std::string ownName, const GameConfiguration& room, Wire wire);

    const std::string& ownName() const { return ownName_; }
    bool isHost() const { return ownName_ == host_; }

    void send(MultiplayerCommand command);
    /// For every group line of the chat room, this device's own too.
    void receive(const ChatLine& line);
    /// For every private line, which is one sent again after an outage.
    void receiveResent(const ChatLine& line);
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
    /// What this device had and left out of its last request, which the others send again all the same.
    std::vector<ChatLine> leftOut_;
};

} // namespace hd
