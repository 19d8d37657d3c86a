#pragma once

#include "platform/core/Instance.h"
#include "platform/core/Owner.h"
#include "platform/core/Value.h"
#include "platform/extensions/LocationExtension.h"

#include <string>
#include <string_view>

namespace hd {

struct GameResult;

/// Queues a record of every finished game and uncaught error, and uploads them to the maker's server. The queues
/// survive a restart: a finished game is stored with the rest of its end, a failed upload leaves the queues for the
/// next, and a successful one is stored at once.
class StatisticsSender final : public Owner, public Instance<StatisticsSender> {
public:
    /// The stored queue of games.
    static constexpr std::string_view GAMES = "gamesToSend";

    /// Loads the queues and starts to record games.
    static void initialize();
    static void updateError(std::string_view message);
    /// Sets a field in the record of the game that ended last. If that record has been sent, it is queued again:
    /// the server keeps the later copy.
    static void updateLastGame(std::string_view key, Value value);

    /// Hands the queues to `DB`, which stores them within a moment.
    static void save();
    /// Starts an upload, unless one is under way or there is nothing new.
    static void send();

private:
    void followLocation();
    void onGameResult(const GameResult& result);
    void onUploaded(std::size_t games, std::size_t errors);
    /// Hands the queues to `DB` and stores them at once.
    static void store();

    Value::List games_;
    Value::List errors_;
    Value lastGame_;
    std::string deviceID_;
    LocationSample location_;
    bool skipDeviceInfo_ = false;
    bool isSending_ = false;
    /// So many of the oldest games are in the upload that is under way.
    std::size_t gamesUnderWay_ = 0;
};

} // namespace hd
