#pragma once

#include "server/backend/Players.h"
#include "server/common/Fields.h"
#include "server/rooms/Lobby.h"
#include "server/storage/StorageThread.h"

namespace hd::server {

/// Tells our Prosody modules who may register, log in and be in a chat room. A login or a lookup only reads, so it is
/// answered beside the writes and never waits behind a slow one.
class ChatGate {
public:
    using Reply = std::function<void(const Value& answer)>;

    /// Each of the two sides holds the players of its own connection.
    struct Side {
        Players& players;
        StorageThread& thread;
    };

    ChatGate(Lobby& lobby, Side writing, Side reading) : lobby_(lobby), writing_(writing), reading_(reading) {}

    /// Replies once, now or later. A refusal has the members "refused" and "message".
    void answer(const Value& question, const Reply& reply);

private:
    Value nicknamesIn(const std::string& roomId);

    Lobby& lobby_;
    Side writing_;
    Side reading_;
};

} // namespace hd::server
