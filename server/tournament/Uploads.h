#pragma once

#include "server/common/Fields.h"
#include "server/tournament/Cup.h"

namespace hd::server {

/// Keeps the game records, error reports and device facts that games upload, each once, and feeds the cup.
class Uploads {
public:
    Uploads(Database& database, Players& players, Cup& cup) : database_(database), players_(players), cup_(cup) {}

    /// `proofs` holds the online ids of the players whom the games name.
    void receive(const Fields& gameData, const Value& proofs, const std::string& address);

private:
    using ProvedPlayers = std::map<std::string, Player>;

    ProvedPlayers verify(const Value& proofs, const std::string& address);
    void receiveGame(const Value& game, const ProvedPlayers& proved);
    void store(const char* kind, const std::string& fingerprint, const Value& record, bool isProved = false);

    Database& database_;
    Players& players_;
    Cup& cup_;
};

} // namespace hd::server
