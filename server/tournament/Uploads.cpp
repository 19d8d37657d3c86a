#include "server/tournament/Uploads.h"

#include "platform/core/Codecs.h"
#include "server/common/Refusal.h"
#include "server/common/Secrets.h"

namespace hd::server {

namespace {

constexpr std::size_t MAX_PROOFS = 32;
constexpr int VS_WORLD_MODE = 2;
constexpr auto SHORTEST_CUP_GAME = 56s;
/// Far beyond any real score, and small enough for a season's sum.
constexpr int MAX_POINTS = 1'000'000;

/// What tells one game from another. The rest of a record may still be filled in between two uploads.
constexpr std::string_view GAME_IDENTITY[]{"DeviceID", "Nick", "GameMode", "GameDate", "StartTime", "EndTime"};

std::string fingerprintOf(const Value& game) {
    Value identity;
    for (const std::string_view key : GAME_IDENTITY)
        identity.push(game[key]);
    return digest(identity.toJson());
}

/// When the game ended, if it is a vs-world game that is long enough for the cup.
std::optional<Date> endOfCupGame(const Value& game) {
    const auto moment = [&](std::string_view key) {
        return parseCetDate(game["GameDate"].asString().value_or("?") + " " + game[key].asString().value_or("?"));
    };
    auto start = moment("StartTime");
    const auto end = moment("EndTime");
    if (game["GameMode"].asInt() != VS_WORLD_MODE || !start || !end)
        return std::nullopt;
    if (*start > *end)
        *start -= 24h; // the record has the date of the game's end
    return *end - *start >= SHORTEST_CUP_GAME ? end : std::nullopt;
}

/// A game without a single grab was played by nobody, and must not take the place of one of the counted games.
bool hasGrabs(const Value& game) {
    return game["RightAnswers"].asInt(1).has_value() || game["WrongAnswers"].asInt(1).has_value();
}

} // namespace

void Uploads::receive(const Fields& gameData, const Value& proofs, const std::string& address) {
    const ProvedPlayers proved = verify(proofs, address);
    for (const Value& game : gameData["games"].items())
        receiveGame(game, proved);
    for (const Value& error : gameData["errors"].items())
        store("error", digest(error.toJson()), error);
    const Value& device = gameData["capabilities"];
    store("device", digest(device["DeviceID"].toJson()), device);
}

Uploads::ProvedPlayers Uploads::verify(const Value& proofs, const std::string& address) {
    if (proofs.size() > MAX_PROOFS)
        throw Refusal(TOO_LARGE, "There are too many proofs.");
    ProvedPlayers proved;
    for (const auto& [name, onlineId] : proofs.entries()) {
        if (const auto player = players_.verify({name, onlineId.asString().value_or(""), address}))
            proved.emplace(name, *player);
    }
    return proved;
}

void Uploads::receiveGame(const Value& game, const ProvedPlayers& proved) {
    const std::string fingerprint = fingerprintOf(game);
    const auto player = proved.find(game["Nick"].asString().value_or(""));
    store("game", fingerprint, game, player != proved.end());

    const auto end = endOfCupGame(game);
    const auto points = game["Points"].asInt(0, MAX_POINTS);
    if (player != proved.end() && end && points && hasGrabs(game))
        cup_.count(fingerprint, player->second, std::min(*end, now()), *points);
}

// What is not a record is passed over: refusing it would block the sender's whole queue for good.
void Uploads::store(const char* kind, const std::string& fingerprint, const Value& record, bool isProved) {
    if (!record.isMap())
        return;
    database_.execute("INSERT INTO uploads (kind, fingerprint, proved, received_at, json) VALUES (?, ?, ?, ?, ?)"
                      " ON CONFLICT DO UPDATE SET proved = excluded.proved, json = excluded.json"
                      " WHERE excluded.proved >= proved",
                      kind, fingerprint, isProved, now(), record.toJson());
}

} // namespace hd::server
