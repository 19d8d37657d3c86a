#pragma once

#include "server/backend/Players.h"
#include "server/common/Fields.h"
#include "server/rooms/Lobby.h"
#include "server/storage/StorageThread.h"

namespace hd::server {

/// Tells our Prosody modules who may register, log in and be in a chat room.
class ChatGate {
public:
    using Reply = std::function<void(const Value& answer)>;

    ChatGate(Lobby& lobby, Players& players, StorageThread& storage)
        : lobby_(lobby), players_(players), storage_(storage) {}

    /// Replies once, now or later. A refusal has the members "refused" and "message".
    void answer(const Value& question, const Reply& reply);

private:
    Value nicknamesIn(const std::string& roomId);
    void checkAccount(const Fields& question);

    Lobby& lobby_;
    Players& players_;
    StorageThread& storage_;
};

} // namespace hd::server
